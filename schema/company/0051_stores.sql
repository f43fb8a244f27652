-- Store cards: creation date and time, the active flag and the five lists (warehouses and
-- cash, bank, credit-card and cheque/note portfolio accounts), each the ticked codes joined
-- by ";". The store users (sss_pr_magazakritik) exist already.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'FLGAKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD flgaktif INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'DEPOKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD depokod VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'KASA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD kasa VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'BANKA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD banka VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'KREDIKARTI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD kredikarti VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'CEK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD cek VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MAGAZA' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_magaza ADD sysupdkullanici VARCHAR(50)';
END^

SET TERM ; ^
