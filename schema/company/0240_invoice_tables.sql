-- The invoice tables as every invoice writer shares them: the header's party, e-document,
-- export and carrier columns, the lines' grouping and export columns, the invoice link of
-- every movement that can be invoiced, and the least tables and views the invoicing from
-- movements reads where their own documents have not made them yet. Other documents add
-- invoice columns too, so each column is added only when it is missing.
--
-- The lines keep their own identity key in id (the voucher builder orders by it); the header's
-- GUID that every line repeats is faturaid.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'DTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD dtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'DSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD dsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINIDLER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD originidler VARCHAR(4000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ORIGINTABLO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD origintablo VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'LINK_CARIHAREKETNOLAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD link_carihareketnolar VARCHAR(1000)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'KK_TAHSILHESAPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD kk_tahsilhesapno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'POS_NO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD pos_no VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_carino VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_MUSTERI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_musteri VARCHAR(200)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_YETKILI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_yetkili VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_VERGINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_vergino VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_VERGIDAIRESI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_vergidairesi VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_TEL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_tel VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_EMAIL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_email VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_SEMT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_semt VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_IL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_il VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_ULKE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_ulke VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FB_ADRES')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fb_adres VARCHAR(500)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'TEVKIFAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD tevkifat INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IHRACAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ihracat INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IHRISTISNAKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ihristisnakod VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IHRISTISNAUNVAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ihristisnaunvan VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IRSKENDIARAC')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD irskendiarac INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IRSTASIYICIAD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD irstasiyiciad VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IRSTASIYICISOYAD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD irstasiyicisoyad VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IRSTASIYICIVKN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD irstasiyicivkn VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'IRSTASIYICIPLAKA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD irstasiyiciplaka VARCHAR(20)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'INTERNETSATIS')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD internetsatis INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'ETTN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ettn VARCHAR(40)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'SENARYO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD senaryo VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'FTTASLAK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD fttaslak INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'SENDLINK')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD sendlink VARCHAR(500)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'TRENDYOLENTEGRESIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD trendyolentegresiparisno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_BASFATURA' AND rdb$field_name = 'TICIMAXENTEGRESIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_basfatura ADD ticimaxentegresiparisno VARCHAR(50)';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'FATURAID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD faturaid VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'MUSTERITEMSILCI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD musteritemsilci VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'LISTEFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD listefiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'ISKONTOORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD iskontooran DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'IHRTESLIMSARTI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD ihrteslimsarti VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'IHRGTIPNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD ihrgtipno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'IHRESYAGONDERIMSEKLI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD ihresyagonderimsekli VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'IHRULKE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD ihrulke VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'IHRIL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD ihril VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'IHRILCE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD ihrilce VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'BIRIM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD birim VARCHAR(10)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_HR_DETFATURA' AND rdb$field_name = 'VADE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_hr_detfatura ADD vade DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'FASONBIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD fasonbirimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'KDVORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD kdvoran DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETFIREHAREKET' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detfirehareket ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASISTASYONHAREKET' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basistasyonhareket ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_BASFIREHAREKET' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_basfirehareket ADD kur3 DOUBLE PRECISION DEFAULT 0';
END^

-- Tables the invoicing reads before their own screens exist: the marketplace sales document,
-- the bank-transfer receipt lines and the public invoice links.
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_baspazaryeri (
      hareketno            BIGINT NOT NULL,
      carino               VARCHAR(30),
      tarih                DATE,
      parabirimi           VARCHAR(5),
      silindi              INTEGER DEFAULT 0,
      CONSTRAINT pk_sss_hr_baspazaryeri PRIMARY KEY (hareketno))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_HR_DETHAVALETAHSIL')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_hr_dethavaletahsil (
      id         BIGINT GENERATED BY DEFAULT AS IDENTITY,
      hareketno  BIGINT,
      sirano     INTEGER,
      tutar      DOUBLE PRECISION DEFAULT 0,
      CONSTRAINT pk_om_hr_dethavaletahsil PRIMARY KEY (id))';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'EFATURALINK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE efaturalink (
      token    VARCHAR(40) NOT NULL,
      orjlink  VARCHAR(500),
      sayi     VARCHAR(64),
      CONSTRAINT pk_efaturalink PRIMARY KEY (token))';
END^

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASPAZARYERI' AND rdb$field_name = 'LINK_FATURASISTEMNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_baspazaryeri ADD link_faturasistemno BIGINT DEFAULT 0';
END^

-- The production movements by kind, for the date and rates of an invoice of station
-- movements ("IST") or station waste ("FR").
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TEK_V_URETIMEKSTRE')) THEN
    EXECUTE STATEMENT 'CREATE VIEW tek_v_uretimekstre (tabloadi, hareketno, tarih, aciklama, carino, kur1, kur2, kur3) AS
      SELECT CAST(''IST'' AS VARCHAR(10)), h.hareketno, h.tarih, h.aciklama, h.carino,
             COALESCE(h.kur1, 0), COALESCE(h.kur2, 0), COALESCE(h.kur3, 0)
      FROM tek_hr_basistasyonhareket h WHERE h.silindi IS DISTINCT FROM 1
      UNION ALL
      SELECT CAST(''FR'' AS VARCHAR(10)), h.hareketno, h.tarih, h.aciklama, h.carino,
             COALESCE(h.kur1, 0), COALESCE(h.kur2, 0), COALESCE(h.kur3, 0)
      FROM tek_hr_basfirehareket h WHERE h.silindi IS DISTINCT FROM 1';
END^

-- Lists by kind and date (both ways, with the number, so the walk reads the index in order),
-- by account and by number; each movement header by account (its
-- invoice link has its own index already).
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_HR_BASFATURA_TIPTARIH')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_om_hr_basfatura_tiptarih ON om_hr_basfatura (tip, tarih, sistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_HR_BASFATURA_TIPTARIH_D')) THEN
    EXECUTE STATEMENT 'CREATE DESCENDING INDEX ix_om_hr_basfatura_tiptarih_d ON om_hr_basfatura (tip, tarih, sistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_HR_BASFATURA_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_om_hr_basfatura_carino ON om_hr_basfatura (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_OM_HR_BASFATURA_FATURANO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_om_hr_basfatura_faturano ON om_hr_basfatura (faturano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSEVK_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassevk_carino ON sss_hr_bassevk (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASSEVKIADE_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_bassevkiade_carino ON sss_hr_bassevkiade (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASMALGIRIS_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basmalgiris_carino ON sss_hr_basmalgiris (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASALISIADE_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basalisiade_carino ON sss_hr_basalisiade (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASNAKILFIYATLI_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basnakilfiyatli_fatura ON sss_hr_basnakilfiyatli (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASNAKILFIYATLI_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basnakilfiyatli_carino ON sss_hr_basnakilfiyatli (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASURETIMMG_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basuretimmg_carino ON sss_hr_basuretimdenmalgiris (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASDEFOLUGIRIS_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basdefolugiris_carino ON tek_hr_basdefolugiris (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASFIREHR_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basfirehr_carino ON tek_hr_basfirehareket (carino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASPAZARYERI_FATURA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baspazaryeri_fatura ON sss_hr_baspazaryeri (link_faturasistemno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASPAZARYERI_CARINO')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_baspazaryeri_carino ON sss_hr_baspazaryeri (carino)';
END^

SET TERM ; ^
