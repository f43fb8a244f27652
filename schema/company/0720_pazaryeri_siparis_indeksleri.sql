-- The marketplace order numbers of the invoices: the import looks each order up before
-- writing it, and without an index every look-up reads all invoices.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASFATURA_TRENDYOLSIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basfatura_trendyolsiparis ON om_hr_basfatura (trendyolentegresiparisno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASFATURA_TICIMAXSIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basfatura_ticimaxsiparis ON om_hr_basfatura (ticimaxentegresiparisno)';
END^

SET TERM ; ^
