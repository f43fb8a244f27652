-- What the stock movement view, the line-barcode reader and the stock services read of
-- tables that exist already: the goods receipt (header and lines, now with the columns
-- the receipt documents write), the station-movement lines, the stock card's barcode and
-- kind, the account's country, province and region, the purchase-order lines the quantity
-- lookups sum. Tables that later work owns are made only when missing, with the columns
-- read here. (No PSQL variables: the driver would take ":name" for a statement parameter.)

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'CARINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD carino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'DEPOKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD depokod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD saat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'IRSALIYENO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD irsaliyeno VARCHAR(30)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SYSKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD syskullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SYSTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD systarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SYSSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD syssaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SYSUPDKULLANICI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD sysupdkullanici VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SYSUPDTARIH')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD sysupdtarih DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SYSUPDSAAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD sysupdsaat TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'LINK_FATURASISTEMNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD link_faturasistemno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'PARABIRIMI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD parabirimi VARCHAR(5)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'KUR1')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD kur1 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'KUR2')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD kur2 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'KUR3')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD kur3 DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'SILINDI')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD silindi INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'DELUSER')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD deluser VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'DELDATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD deldate DATE';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'DELTIME')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD deltime TIME';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASMALGIRIS' AND rdb$field_name = 'KAYIT_FORM')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_basmalgiris ADD kayit_form INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'ID')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD id VARCHAR(38)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'SIRANO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD sirano INTEGER';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'BARKODNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD barkodno VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'SIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD siparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'PARTINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD partino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TEKHNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD tekhno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TEKSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD teksno INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'SIPSNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD sipsno INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'LISTEFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD listefiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'ISKONTO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD iskonto DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'ISKONTOTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD iskontotutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'KDVORAN')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD kdvoran DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'ACIKLAMA')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD aciklama VARCHAR(300)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TL_LISTEFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD tl_listefiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'USD_LISTEFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD usd_listefiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'EUR_LISTEFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD eur_listefiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'GBP_LISTEFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD gbp_listefiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TL_BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD tl_birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'USD_BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD usd_birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'EUR_BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD eur_birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'GBP_BIRIMFIYAT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD gbp_birimfiyat DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TL_TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD tl_tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'USD_TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD usd_tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'EUR_TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD eur_tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'GBP_TUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD gbp_tutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TL_KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD tl_kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'USD_KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD usd_kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'EUR_KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD eur_kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'GBP_KDVTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD gbp_kdvtutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'TL_TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD tl_toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'USD_TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD usd_toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'EUR_TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD eur_toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETMALGIRIS' AND rdb$field_name = 'GBP_TOPTUTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detmalgiris ADD gbp_toptutar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'MODELKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD modelkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TEK_HR_DETISTASYONHAREKET' AND rdb$field_name = 'PARTINO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE tek_hr_detistasyonhareket ADD partino VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'BARKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD barkod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_KR_STOKKART' AND rdb$field_name = 'CINSKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_kr_stokkart ADD cinskod VARCHAR(50)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS' AND rdb$field_name = 'SATISSIPARISNO')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_bassatinalmasiparis ADD satissiparisno BIGINT DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'STOKKOD')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD stokkod VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'MIKTAR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD miktar DOUBLE PRECISION DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS' AND rdb$field_name = 'AKTIF')) THEN
    EXECUTE STATEMENT 'ALTER TABLE sss_hr_detsatinalmasiparis ADD aktif INTEGER DEFAULT 0';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'ULKE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD ulke VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'IL')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD il VARCHAR(100)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'OM_KR_MSKART' AND rdb$field_name = 'BOLGE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE om_kr_mskart ADD bolge VARCHAR(100)';
END^

EXECUTE BLOCK AS
BEGIN
  -- Stores a user works for.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_PR_MAGAZAKRITIK')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_pr_magazakritik (
      kullaniciadi  VARCHAR(50) NOT NULL,
      magazakod     VARCHAR(50) NOT NULL,
      CONSTRAINT pk_sss_pr_magazakritik PRIMARY KEY (kullaniciadi, magazakod))';
  -- Retail customers; kartno is six digits, shown and used as "P" + kartno.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'OM_KR_MUSTERI')) THEN
    EXECUTE STATEMENT 'CREATE TABLE om_kr_musteri (
      kebir         VARCHAR(3),
      kartno        VARCHAR(20) NOT NULL,
      unvan         VARCHAR(200),
      ad            VARCHAR(100),
      soyad         VARCHAR(100),
      yetkili       VARCHAR(100),
      tcno          VARCHAR(20),
      vergino       VARCHAR(20),
      vergidairesi  VARCHAR(100),
      semt          VARCHAR(100),
      ilce          VARCHAR(100),
      il            VARCHAR(100),
      ulke          VARCHAR(100),
      adres         VARCHAR(500),
      tarih         DATE,
      tel1          VARCHAR(30),
      tel2          VARCHAR(30),
      cep1          VARCHAR(30),
      cep2          VARCHAR(30),
      fax           VARCHAR(30),
      resim         VARCHAR(255),
      mail          VARCHAR(100),
      aktif         INTEGER DEFAULT 1,
      sysdate       DATE,
      syssaat       TIME,
      onmhshesapno  VARCHAR(30),
      CONSTRAINT pk_om_kr_musteri PRIMARY KEY (kartno))';
  -- Packing lines, read by the line barcodes of kind 1.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETPAKETLEME')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detpaketleme (
      paketlemeno  BIGINT  NOT NULL,
      sirano       INTEGER NOT NULL,
      modelkod     VARCHAR(50),
      stokkod      VARCHAR(100),
      partino      VARCHAR(50),
      CONSTRAINT pk_sss_hr_detpaketleme PRIMARY KEY (paketlemeno, sirano))';
  -- Production reservations of a sales order (quantity lookups).
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSTOKREZERVEURETIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_basstokrezerveuretim (
      hareketno  BIGINT NOT NULL,
      siparisno  BIGINT DEFAULT 0,
      CONSTRAINT pk_sss_hr_basstokrezerveuretim PRIMARY KEY (hareketno))';
  -- Reservation lines; aktif 0 = open.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSTOKREZERVEURETIM')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detstokrezerveuretim (
      hareketno  BIGINT NOT NULL,
      stokkod    VARCHAR(100),
      miktar     DOUBLE PRECISION DEFAULT 0,
      aktif      INTEGER DEFAULT 0)';
  -- Purchase orders; satissiparisno is the sales order it was made for.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSATINALMASIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_bassatinalmasiparis (
      hareketno       BIGINT NOT NULL,
      sip_durum       INTEGER DEFAULT 0,
      satissiparisno  BIGINT DEFAULT 0,
      CONSTRAINT pk_sss_hr_bassatinalmasiparis PRIMARY KEY (hareketno))';
  -- Purchase order lines; aktif 0 = open.
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_DETSATINALMASIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_detsatinalmasiparis (
      hareketno  BIGINT NOT NULL,
      stokkod    VARCHAR(100),
      miktar     DOUBLE PRECISION DEFAULT 0,
      aktif      INTEGER DEFAULT 0)';
  -- Sales orders (their state only).
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'SSS_HR_BASSATISSIPARIS')) THEN
    EXECUTE STATEMENT 'CREATE TABLE sss_hr_bassatissiparis (
      hareketno  BIGINT NOT NULL,
      sip_durum  INTEGER DEFAULT 0,
      CONSTRAINT pk_sss_hr_bassatissiparis PRIMARY KEY (hareketno))';
END^

-- Indexes of the view's filters and the barcode lookups.
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETMALGIRIS_STOK')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detmalgiris_stok ON sss_hr_detmalgiris (stokkod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETMALGIRIS_PARTI')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detmalgiris_parti ON sss_hr_detmalgiris (partino)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETMALGIRIS_BARKOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detmalgiris_barkod ON sss_hr_detmalgiris (barkodno)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_DETMALGIRIS_SIRA')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_detmalgiris_sira ON sss_hr_detmalgiris (hareketno, sirano)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASMALGIRIS_DEPOKOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basmalgiris_depokod ON sss_hr_basmalgiris (depokod)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_BASMALGIRIS_TARIH')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_basmalgiris_tarih ON sss_hr_basmalgiris (tarih)';
  IF (NOT EXISTS (SELECT 1 FROM rdb$indices WHERE rdb$index_name = 'IX_SSS_KR_STOKKART_BARKOD')) THEN
    EXECUTE STATEMENT 'CREATE INDEX ix_sss_kr_stokkart_barkod ON sss_kr_stokkart (barkod)';
END^

SET TERM ; ^

-- Goods never move in a negative quantity (the receipt lines join the other document lines).
ALTER TABLE sss_hr_detmalgiris ADD CONSTRAINT ck_sss_hr_detmalgiris_miktar CHECK (miktar >= 0);
