-- A line number is unique within its sales order or sales offer: the despatches, the
-- production order and the offer states find a line by (hareketno, sirano).
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_constraints WHERE rdb$constraint_name = 'UQ_DETSATISSIPARIS_SIRA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD CONSTRAINT uq_detsatissiparis_sira UNIQUE (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_constraints WHERE rdb$constraint_name = 'UQ_DETSATISTEKLIF_SIRA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD CONSTRAINT uq_detsatisteklif_sira UNIQUE (hareketno, sirano)';
END^

SET TERM ; ^
