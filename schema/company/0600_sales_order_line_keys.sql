-- A line number is unique within its sales order or sales offer: the despatches, the
-- production order and the offer states find a line by (hareketno, sirano).
-- (No PSQL variables: the driver would take ":name" for a statement parameter.)
-- Lines written earlier without a number, or with one their document already used, first get
-- the next free numbers of their document in the order they were stored, so the key can hold.
-- (The numbers are computed in full before any row changes: the window function needs the
-- whole set.)

MERGE INTO sss_hr_detsatissiparis d
USING (SELECT r.rdb$db_key AS k,
         (SELECT COALESCE(MAX(x.sirano), 0) FROM sss_hr_detsatissiparis x WHERE x.hareketno = r.hareketno)
         + ROW_NUMBER() OVER (PARTITION BY r.hareketno ORDER BY r.rdb$db_key) AS yeni
       FROM sss_hr_detsatissiparis r
       WHERE r.sirano IS NULL OR EXISTS (SELECT 1 FROM sss_hr_detsatissiparis y
         WHERE y.hareketno = r.hareketno AND y.sirano = r.sirano AND y.rdb$db_key < r.rdb$db_key)) s
ON d.rdb$db_key = s.k
WHEN MATCHED THEN UPDATE SET d.sirano = s.yeni;

MERGE INTO sss_hr_detsatisteklif d
USING (SELECT r.rdb$db_key AS k,
         (SELECT COALESCE(MAX(x.sirano), 0) FROM sss_hr_detsatisteklif x WHERE x.hareketno = r.hareketno)
         + ROW_NUMBER() OVER (PARTITION BY r.hareketno ORDER BY r.rdb$db_key) AS yeni
       FROM sss_hr_detsatisteklif r
       WHERE r.sirano IS NULL OR EXISTS (SELECT 1 FROM sss_hr_detsatisteklif y
         WHERE y.hareketno = r.hareketno AND y.sirano = r.sirano AND y.rdb$db_key < r.rdb$db_key)) s
ON d.rdb$db_key = s.k
WHEN MATCHED THEN UPDATE SET d.sirano = s.yeni;

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_constraints WHERE rdb$constraint_name = 'UQ_DETSATISSIPARIS_SIRA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatissiparis ADD CONSTRAINT uq_detsatissiparis_sira UNIQUE (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_constraints WHERE rdb$constraint_name = 'UQ_DETSATISTEKLIF_SIRA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatisteklif ADD CONSTRAINT uq_detsatisteklif_sira UNIQUE (hareketno, sirano)';
END^

SET TERM ; ^
