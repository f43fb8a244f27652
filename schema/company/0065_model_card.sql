-- The model card and its stock cards: the columns the card, the stock card and the
-- pricing read or write (only those still missing: other screens add some of them), the
-- model's cost lines, stations, quality criteria and cost snapshots, the stock cards'
-- copies of them, and the choice lists the card offers.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'OLCU_BIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD olcu_birimi VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD aciklama VARCHAR(4000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'RESIM2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD resim2 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'RESIM3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD resim3 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'RESIM4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD resim4 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD aktif INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'DIKIMTALIMATI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD dikimtalimati INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'RAFOMRU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD rafomru DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SERIADET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD seriadet VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'NITELIKVERI1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD nitelikveri1 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'NITELIKVERI2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD nitelikveri2 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'NITELIKVERI3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD nitelikveri3 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'NITELIKVERI4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD nitelikveri4 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'NITELIKVERI5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD nitelikveri5 VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_0')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_0 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_6')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_6 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_7')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_7 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_8')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_8 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MAL_TOPTUTAR_9')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mal_toptutar_9 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ASORTIBARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD asortibarkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ASORTIKALIPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD asortikalipno VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'YIKAMATALIMATI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD yikamatalimati VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MMOHAMMADDE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mmohammadde VARCHAR(1000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MMOHAMMADDEENG')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD mmohammaddeeng VARCHAR(1000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ALISFIYAT1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD alisfiyat1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ALISFIYAT2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD alisfiyat2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ALISFIYAT3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD alisfiyat3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ALISFIYAT4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD alisfiyat4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ALISFIYAT5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD alisfiyat5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SATISFIYAT1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD satisfiyat1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SATISFIYAT2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD satisfiyat2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SATISFIYAT3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD satisfiyat3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SATISFIYAT4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD satisfiyat4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SATISFIYAT5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD satisfiyat5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'TAKSITFIYAT1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD taksitfiyat1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'TAKSITFIYAT2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD taksitfiyat2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'TAKSITFIYAT3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD taksitfiyat3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'TAKSITFIYAT4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD taksitfiyat4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'TAKSITFIYAT5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD taksitfiyat5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'PB1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD pb1 VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'PB2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD pb2 VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'PB3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD pb3 VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'PB4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD pb4 VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'PB5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD pb5 VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ALISHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD alishesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ALISISKONTOHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD alisiskontohesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SATISHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD satishesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'SATISISKONTOHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD satisiskontohesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'NUMUNEKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD numunekod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'OKAYNAKHAREKETNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD okaynakhareketno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'URUNACIKLAMASI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD urunaciklamasi VARCHAR(4000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'MARKA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD marka VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'DESI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD desi DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'KDV')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD kdv DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'GARANTISURESI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD garantisuresi INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'CINSIYET')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD cinsiyet VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'YASGRUBU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD yasgrubu VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'TEDARIKCI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD tedarikci VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'ONYAZI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD onyazi VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'INTERNETSATIS')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD internetsatis INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'VITRIN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD vitrin INTEGER DEFAULT -1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'KALITEKALIP')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD kalitekalip VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'EPASTAL1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD epastal1 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'EPASTAL2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD epastal2 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_MODELKART' AND rdb$field_name = 'EDIKIM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_modelkart ADD edikim VARCHAR(255)';

  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'BARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD barkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALTERNATIFBARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alternatifbarkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ASORTIBARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD asortibarkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD tarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TASARIMTARIHI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD tasarimtarihi DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'OLCU_BIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD olcu_birimi VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD aktif INTEGER DEFAULT 1';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'RESIM2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD resim2 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'RESIM3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD resim3 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'RESIM4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD resim4 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALISHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alishesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALISISKONTOHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alisiskontohesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SATISHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD satishesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SATISISKONTOHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD satisiskontohesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALISFIYAT1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alisfiyat1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALISFIYAT2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alisfiyat2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALISFIYAT3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alisfiyat3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALISFIYAT4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alisfiyat4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ALISFIYAT5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD alisfiyat5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SATISFIYAT1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD satisfiyat1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SATISFIYAT2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD satisfiyat2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SATISFIYAT3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD satisfiyat3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SATISFIYAT4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD satisfiyat4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'SATISFIYAT5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD satisfiyat5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TAKSITFIYAT1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD taksitfiyat1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TAKSITFIYAT2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD taksitfiyat2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TAKSITFIYAT3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD taksitfiyat3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TAKSITFIYAT4')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD taksitfiyat4 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'TAKSITFIYAT5')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD taksitfiyat5 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'RAFOMRU')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD rafomru DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'MAL_TOPTUTAR_0')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD mal_toptutar_0 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'MAL_TOPTUTAR_1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD mal_toptutar_1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'MAL_TOPTUTAR_2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD mal_toptutar_2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'ASORTIKALIPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD asortikalipno VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'YIKAMATALIMATI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD yikamatalimati VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'MMOHAMMADDE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD mmohammadde VARCHAR(1000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'MMOHAMMADDEENG')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD mmohammaddeeng VARCHAR(1000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'EPASTAL1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD epastal1 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'EPASTAL2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD epastal2 VARCHAR(255)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'EDIKIM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD edikim VARCHAR(255)';

  -- Only active subcontractors are offered on the model card's stations.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_PAKETCI' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_paketci ADD aktif INTEGER DEFAULT 1';

  -- Marketplaces, assortment templates and the kinds' quality templates belong to other
  -- screens; the card reads them, so they are made here when still missing.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_PY')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_py (unvan VARCHAR(50))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_ASORTIBARKOD')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_asortibarkod (
      kalipkod      VARCHAR(10) NOT NULL,
      unvan         VARCHAR(50),
      systarih      DATE,
      syssaat       TIME,
      syskullanici  VARCHAR(50),
      CONSTRAINT pk_sss_kr_asortibarkod PRIMARY KEY (kalipkod))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_KR_CINSKALITEKALIP')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_kr_cinskalitekalip (
      cinskod        VARCHAR(50) NOT NULL,
      kalipkod       VARCHAR(50) NOT NULL,
      sirano         INTEGER NOT NULL,
      unsur          VARCHAR(50),
      default_deger  INTEGER DEFAULT 0,
      birim          VARCHAR(20),
      zorunlu        INTEGER DEFAULT 0,
      default_min    INTEGER DEFAULT 0,
      default_max    INTEGER DEFAULT 0,
      CONSTRAINT pk_sss_kr_cinskalitekalip PRIMARY KEY (cinskod, kalipkod, sirano))';
END^

SET TERM ; ^

-- Quality criteria of a model; the save inserts by position, so the order is the format.
CREATE TABLE sss_kr_modelkalite (
  modelkod       VARCHAR(50) NOT NULL,
  kalipkod       VARCHAR(50),
  unsur          VARCHAR(50),
  default_deger  INTEGER DEFAULT 0,
  birim          VARCHAR(20),
  zorunlu        INTEGER DEFAULT 0,
  default_min    INTEGER DEFAULT 0,
  default_max    INTEGER DEFAULT 0
);
CREATE INDEX ix_sss_kr_modelkalite_model ON sss_kr_modelkalite (modelkod);

-- Cost history: at most one snapshot per model and day, its lines numbered from 1.
CREATE TABLE sss_kr_modelkarthafiza (
  modelkod  VARCHAR(50) NOT NULL,
  tarih     DATE NOT NULL,
  id        INTEGER NOT NULL,
  baslik    VARCHAR(50),
  unsur     VARCHAR(50),
  kod       VARCHAR(50),
  miktar    DOUBLE PRECISION DEFAULT 0,
  bf        DOUBLE PRECISION DEFAULT 0,
  pb        VARCHAR(10),
  tutar     DOUBLE PRECISION DEFAULT 0,
  unvan     VARCHAR(100),
  CONSTRAINT pk_sss_kr_modelkarthafiza PRIMARY KEY (modelkod, tarih, id)
);

-- Cost lines of a model and their copies on each stock card of the model. One element may
-- carry several lines (auxiliaries, packaging), so there is no key beyond the owner.
CREATE TABLE sss_kr_modelmaliyet (
  modelkod  VARCHAR(50) NOT NULL,
  kod       VARCHAR(50),
  unsur     VARCHAR(20),
  miktar    DOUBLE PRECISION DEFAULT 0,
  bf        DOUBLE PRECISION DEFAULT 0,
  pb        VARCHAR(10),
  unvan     VARCHAR(200),
  istasyon  VARCHAR(50),
  oncelik   INTEGER DEFAULT 0
);
CREATE INDEX ix_sss_kr_modelmaliyet_model ON sss_kr_modelmaliyet (modelkod);

CREATE TABLE sss_kr_stokmaliyet (
  stokkod   VARCHAR(50) NOT NULL,
  kod       VARCHAR(50),
  unsur     VARCHAR(20),
  miktar    DOUBLE PRECISION DEFAULT 0,
  bf        DOUBLE PRECISION DEFAULT 0,
  pb        VARCHAR(10),
  unvan     VARCHAR(200),
  istasyon  VARCHAR(50),
  oncelik   INTEGER DEFAULT 0
);
CREATE INDEX ix_sss_kr_stokmaliyet_stok ON sss_kr_stokmaliyet (stokkod);

-- The stations of a model's route, by their place in it.
CREATE TABLE sss_kr_modelistasyon (
  modelkod     VARCHAR(50) NOT NULL,
  sirano       INTEGER NOT NULL,
  istasyonkod  VARCHAR(50),
  pb           VARCHAR(10),
  tutar        DOUBLE PRECISION DEFAULT 0,
  vfason       VARCHAR(50),
  CONSTRAINT pk_sss_kr_modelistasyon PRIMARY KEY (modelkod, sirano)
);

-- Brand and supplier lists of the card (kept in the database; no screen writes them).
CREATE TABLE sss_pr_marka (
  unvan  VARCHAR(100)
);
CREATE TABLE sss_pr_tedarikci (
  unvan  VARCHAR(100)
);

-- A stock card's stations are stored by their place in the route, the rows without a
-- station too: the key moves from the station to the place. Rows already stored are
-- numbered in station order.
ALTER TABLE sss_kr_stokistasyon ADD sirano INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE sss_kr_stokistasyon ADD pb VARCHAR(10);
ALTER TABLE sss_kr_stokistasyon ADD vfason VARCHAR(50);

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE stok VARCHAR(50);
  DECLARE istasyon VARCHAR(50);
  DECLARE onceki VARCHAR(50) = NULL;
  DECLARE n INTEGER = 0;
BEGIN
  FOR SELECT stokkod, istasyonkod FROM sss_kr_stokistasyon ORDER BY stokkod, istasyonkod
      INTO :stok, :istasyon DO
  BEGIN
    IF (onceki IS DISTINCT FROM stok) THEN
      n = 0;
    n = n + 1;
    onceki = stok;
    UPDATE sss_kr_stokistasyon SET sirano = :n, pb = COALESCE(pb, 'TL')
      WHERE stokkod = :stok AND istasyonkod = :istasyon;
  END
END^

SET TERM ; ^

ALTER TABLE sss_kr_stokistasyon DROP CONSTRAINT pk_sss_kr_stokistasyon;
ALTER TABLE sss_kr_stokistasyon ADD CONSTRAINT pk_sss_kr_stokistasyon PRIMARY KEY (stokkod, sirano);

-- The kind choice reads the greatest code of a kind; the save reads a model's stock cards.
CREATE INDEX ix_sss_kr_modelkart_cinskod ON sss_kr_modelkart (cinskod);
