-- The sewing instruction: every header column with the 90 values of the fixed measurement chart
-- (15 measurements by the sizes S to XXXL), and the columns of its six detail tables. Only what
-- the model card and the attribute forms have not made yet is added.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_KR_DIKIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE tek_kr_dikim (hareketno BIGINT NOT NULL, modelkod VARCHAR(50), CONSTRAINT pk_tek_kr_dikim PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YIKAMATALIMATI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yikamatalimati VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KUMASCINSI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kumascinsi VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'DIKIMORDER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD dikimorder VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'MAKNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD makno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'GRAMAJ')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD gramaj VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'DAKIKA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD dakika VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'SEZON')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD sezon VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'FASONFIYATI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD fasonfiyati DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ADET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD adet VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'NUMUNE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD numune VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'IPLIK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD iplik VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ASKILIK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD askilik VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'DIKIMTALIMATI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD dikimtalimati VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD aciklama VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'NOT1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD not1 VARCHAR(2000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'MUSTERI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD musteri VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'MARKA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD marka VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'SIPTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD siptarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'TERTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD tertarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ASORKAL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD asorkal VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YIKTAL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yiktal VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'RESIMKLASORU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD resimklasoru VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'RESIMKLASORU2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD resimklasoru2 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'RESIMKLASORU3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD resimklasoru3 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'RESIMKLASORU4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD resimklasoru4 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'DIKIMRESIM2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD dikimresim2 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'DIKIMRESIM3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD dikimresim3 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'DIKIMRESIM4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD dikimresim4 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'GOGUS1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD gogus1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'GOGUS2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD gogus2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'GOGUS3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD gogus3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'GOGUS4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD gogus4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'GOGUS5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD gogus5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'GOGUS6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD gogus6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BOY1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD boy1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BOY2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD boy2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BOY3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD boy3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BOY4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD boy4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BOY5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD boy5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BOY6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD boy6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BEL1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD bel1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BEL2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD bel2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BEL3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD bel3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BEL4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD bel4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BEL5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD bel5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BEL6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD bel6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BASEN1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD basen1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BASEN2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD basen2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BASEN3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD basen3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BASEN4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD basen4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BASEN5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD basen5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'BASEN6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD basen6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUGENIS1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucugenis1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUGENIS2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucugenis2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUGENIS3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucugenis3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUGENIS4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucugenis4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUGENIS5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucugenis5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUGENIS6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucugenis6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKAACIK1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakaacik1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKAACIK2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakaacik2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKAACIK3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakaacik3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKAACIK4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakaacik4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKAACIK5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakaacik5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKAACIK6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakaacik6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKADUSUK1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakadusuk1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKADUSUK2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakadusuk2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKADUSUK3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakadusuk3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKADUSUK4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakadusuk4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKADUSUK5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakadusuk5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'YAKADUSUK6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD yakadusuk6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKAACIK1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakaacik1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKAACIK2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakaacik2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKAACIK3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakaacik3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKAACIK4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakaacik4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKAACIK5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakaacik5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKAACIK6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakaacik6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKADUSUK1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakadusuk1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKADUSUK2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakadusuk2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKADUSUK3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakadusuk3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKADUSUK4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakadusuk4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKADUSUK5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakadusuk5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ARKAYAKADUSUK6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD arkayakadusuk6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLAGZIGEN1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolagzigen1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLAGZIGEN2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolagzigen2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLAGZIGEN3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolagzigen3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLAGZIGEN4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolagzigen4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLAGZIGEN5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolagzigen5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLAGZIGEN6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolagzigen6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLBOYU1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolboyu1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLBOYU2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolboyu2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLBOYU3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolboyu3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLBOYU4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolboyu4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLBOYU5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolboyu5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLBOYU6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolboyu6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLEVI1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolevi1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLEVI2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolevi2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLEVI3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolevi3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLEVI4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolevi4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLEVI5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolevi5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLEVI6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolevi6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'PAZU1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD pazu1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'PAZU2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD pazu2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'PAZU3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD pazu3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'PAZU4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD pazu4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'PAZU5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD pazu5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'PAZU6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD pazu6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLMANSET1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolmanset1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLMANSET2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolmanset2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLMANSET3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolmanset3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLMANSET4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolmanset4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLMANSET5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolmanset5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'KOLMANSET6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD kolmanset6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUMANSET1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucumanset1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUMANSET2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucumanset2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUMANSET3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucumanset3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUMANSET4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucumanset4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUMANSET5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucumanset5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_KR_DIKIM' AND rdb$field_name = 'ETEUCUMANSET6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_kr_dikim ADD eteucumanset6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMOLCU')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimolcu (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMOLCU' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimolcu ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMOLCU' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimolcu ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMOLCU' AND rdb$field_name = 'OLCU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimolcu ADD olcu VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMOLCU' AND rdb$field_name = 'DEGER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimolcu ADD deger INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimbeden (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'OLCU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD olcu VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'BEDEN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD beden VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDEN' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbeden ADD miktar DOUBLE PRECISION';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimvaryant (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'VARYANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD varyant VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANT' AND rdb$field_name = 'DEGER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryant ADD deger INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimvaryantdeger (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'VARYANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD varyant VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMVARYANTDEGER' AND rdb$field_name = 'VARYANTDEGER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimvaryantdeger ADD varyantdeger VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimbedenadet (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'VARYANT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD varyant VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'RENK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD renk VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'BEDEN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD beden VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMBEDENADET' AND rdb$field_name = 'ADET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimbedenadet ADD adet DOUBLE PRECISION';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_DIKIMASORTI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_dikimasorti (modelkod VARCHAR(50), dikimid BIGINT DEFAULT 0)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMASORTI' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimasorti ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMASORTI' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimasorti ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMASORTI' AND rdb$field_name = 'BEDEN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimasorti ADD beden VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_DIKIMASORTI' AND rdb$field_name = 'ADET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_dikimasorti ADD adet DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DIKIMOLCU_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_dikimolcu_model ON sss_kr_dikimolcu (modelkod, dikimid)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DIKIMBEDEN_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_dikimbeden_model ON sss_kr_dikimbeden (modelkod, dikimid)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DIKIMVARYANT_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_dikimvaryant_model ON sss_kr_dikimvaryant (modelkod, dikimid)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DIKIMVARYANTDEGER_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_dikimvaryantdeger_model ON sss_kr_dikimvaryantdeger (modelkod, dikimid)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DIKIMBEDENADET_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_dikimbedenadet_model ON sss_kr_dikimbedenadet (modelkod, dikimid)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DIKIMASORTI_MODEL')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_dikimasorti_model ON sss_kr_dikimasorti (modelkod, dikimid)';
  IF (NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'DikimTalimatiHareketNo')) THEN
    INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('DikimTalimatiHareketNo', 0, '');
END^

SET TERM ; ^
