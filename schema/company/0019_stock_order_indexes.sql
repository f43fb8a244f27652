-- The quantity lookups sum reservation and purchase-order lines by stock code. Made apart
-- from the tables: those may have been created in the same run, and an index needs them
-- committed first.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSTOKREZERVE_STOK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detstokrezerve_stok ON sss_hr_detstokrezerveuretim (stokkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETSATINALMASIP_STOK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detsatinalmasip_stok ON sss_hr_detsatinalmasiparis (stokkod)';
END^

SET TERM ; ^
