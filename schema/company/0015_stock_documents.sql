-- Header and line tables of the stock documents that the stock movement view reads.
-- Columns as the documents write them; later work adds columns by new scripts.
-- Line quantities are never negative: a document moves goods one way only.
-- kayit_form: form number of the screen that wrote a document shared by several screens.

-- Sales despatch. magaza_kod is the store of the user who saved it; fb_* the billing party.
CREATE TABLE sss_hr_bassevk (
  id                       VARCHAR(38),
  magaza_kod               VARCHAR(50),
  hareketno                BIGINT NOT NULL,
  carino                   VARCHAR(50),
  depokod                  VARCHAR(50),
  musteritemsilci          VARCHAR(200),
  aciklama                 VARCHAR(300),
  parabirimi               VARCHAR(5),
  tarih                    DATE,
  saat                     TIME,
  irsaliyeno               BIGINT,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  link_faturasistemno      BIGINT DEFAULT 0,
  eklenecekkdv             DOUBLE PRECISION DEFAULT 0,
  eklenecekkdvhareket      BIGINT DEFAULT 0,
  indirileniskonto         DOUBLE PRECISION DEFAULT 0,
  indirileniskontohareket  BIGINT DEFAULT 0,
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  iadehareketno            BIGINT DEFAULT 0,
  ulke                     VARCHAR(100),
  takim                    INTEGER DEFAULT 0,
  durum                    INTEGER DEFAULT 0,
  durumtarih               DATE,
  durumsaat                TIME,
  ilkmik                   DOUBLE PRECISION DEFAULT 0,
  ilktut                   DOUBLE PRECISION DEFAULT 0,
  fb_carino                VARCHAR(50),
  fb_musteri               VARCHAR(200),
  fb_yetkili               VARCHAR(100),
  fb_vergino               VARCHAR(30),
  fb_vergidairesi          VARCHAR(100),
  fb_tel                   VARCHAR(30),
  fb_semt                  VARCHAR(100),
  fb_il                    VARCHAR(100),
  fb_ulke                  VARCHAR(100),
  fb_adres                 VARCHAR(300),
  odemedurum               INTEGER DEFAULT 0,
  sipvade                  INTEGER DEFAULT 0,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  kayit_form               INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_bassevk PRIMARY KEY (hareketno)
);
CREATE INDEX ix_bassevk_depokod ON sss_hr_bassevk (depokod);
CREATE INDEX ix_bassevk_tarih ON sss_hr_bassevk (tarih);

-- Despatch lines: the unit price is birimfiyat + bcode; depokod is the header's when the line has none.
CREATE TABLE sss_hr_detsevk (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  depokod                  VARCHAR(50),
  musteritemsilci          VARCHAR(200),
  siparisno                BIGINT DEFAULT 0,
  listefiyat               DOUBLE PRECISION DEFAULT 0,
  iskonto                  DOUBLE PRECISION DEFAULT 0,
  iskontotutar             DOUBLE PRECISION DEFAULT 0,
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  bcode                    DOUBLE PRECISION DEFAULT 0,
  parabirimi               VARCHAR(5),
  tutar                    DOUBLE PRECISION DEFAULT 0,
  kdvoran                  DOUBLE PRECISION DEFAULT 0,
  kdvtutar                 DOUBLE PRECISION DEFAULT 0,
  toptutar                 DOUBLE PRECISION DEFAULT 0,
  tl_listefiyat            DOUBLE PRECISION DEFAULT 0,
  usd_listefiyat           DOUBLE PRECISION DEFAULT 0,
  eur_listefiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_listefiyat           DOUBLE PRECISION DEFAULT 0,
  tl_birimfiyat            DOUBLE PRECISION DEFAULT 0,
  usd_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  eur_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  tl_tutar                 DOUBLE PRECISION DEFAULT 0,
  usd_tutar                DOUBLE PRECISION DEFAULT 0,
  eur_tutar                DOUBLE PRECISION DEFAULT 0,
  gbp_tutar                DOUBLE PRECISION DEFAULT 0,
  tl_kdvtutar              DOUBLE PRECISION DEFAULT 0,
  usd_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  eur_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  gbp_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  tl_toptutar              DOUBLE PRECISION DEFAULT 0,
  usd_toptutar             DOUBLE PRECISION DEFAULT 0,
  eur_toptutar             DOUBLE PRECISION DEFAULT 0,
  gbp_toptutar             DOUBLE PRECISION DEFAULT 0,
  tkm                      INTEGER DEFAULT 0,
  tkmno                    INTEGER DEFAULT 0,
  tkmkod                   VARCHAR(50),
  tkmad                    VARCHAR(50),
  tekhno                   BIGINT DEFAULT 0,
  teksno                   INTEGER DEFAULT 0,
  sipsno                   INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_detsevk PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detsevk_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detsevk_stok ON sss_hr_detsevk (stokkod);
CREATE INDEX ix_detsevk_parti ON sss_hr_detsevk (partino);
CREATE INDEX ix_detsevk_barkod ON sss_hr_detsevk (barkodno);

-- Sales and despatch returns.
CREATE TABLE sss_hr_bassevkiade (
  id                       VARCHAR(38),
  magaza_kod               VARCHAR(50),
  hareketno                BIGINT NOT NULL,
  carino                   VARCHAR(50),
  depokod                  VARCHAR(50),
  aciklama                 VARCHAR(300),
  parabirimi               VARCHAR(5),
  tarih                    DATE,
  saat                     TIME,
  irsaliyeno               BIGINT,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  link_faturasistemno      BIGINT DEFAULT 0,
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  musteritemsilci          VARCHAR(200),
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  kayit_form               INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_bassevkiade PRIMARY KEY (hareketno)
);
CREATE INDEX ix_bassevkiade_depokod ON sss_hr_bassevkiade (depokod);
CREATE INDEX ix_bassevkiade_tarih ON sss_hr_bassevkiade (tarih);

-- Return lines.
CREATE TABLE sss_hr_detsevkiade (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  siparisno                BIGINT DEFAULT 0,
  listefiyat               DOUBLE PRECISION DEFAULT 0,
  iskonto                  DOUBLE PRECISION DEFAULT 0,
  iskontotutar             DOUBLE PRECISION DEFAULT 0,
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  bcode                    DOUBLE PRECISION DEFAULT 0,
  parabirimi               VARCHAR(5),
  tutar                    DOUBLE PRECISION DEFAULT 0,
  kdvoran                  DOUBLE PRECISION DEFAULT 0,
  kdvtutar                 DOUBLE PRECISION DEFAULT 0,
  toptutar                 DOUBLE PRECISION DEFAULT 0,
  tl_listefiyat            DOUBLE PRECISION DEFAULT 0,
  usd_listefiyat           DOUBLE PRECISION DEFAULT 0,
  eur_listefiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_listefiyat           DOUBLE PRECISION DEFAULT 0,
  tl_birimfiyat            DOUBLE PRECISION DEFAULT 0,
  usd_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  eur_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  tl_tutar                 DOUBLE PRECISION DEFAULT 0,
  usd_tutar                DOUBLE PRECISION DEFAULT 0,
  eur_tutar                DOUBLE PRECISION DEFAULT 0,
  gbp_tutar                DOUBLE PRECISION DEFAULT 0,
  tl_kdvtutar              DOUBLE PRECISION DEFAULT 0,
  usd_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  eur_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  gbp_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  tl_toptutar              DOUBLE PRECISION DEFAULT 0,
  usd_toptutar             DOUBLE PRECISION DEFAULT 0,
  eur_toptutar             DOUBLE PRECISION DEFAULT 0,
  gbp_toptutar             DOUBLE PRECISION DEFAULT 0,
  musteritemsilci          VARCHAR(200),
  vardiya_kod              VARCHAR(50),
  personel_kods            VARCHAR(200),
  CONSTRAINT pk_sss_hr_detsevkiade PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detsevkiade_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detsevkiade_stok ON sss_hr_detsevkiade (stokkod);
CREATE INDEX ix_detsevkiade_parti ON sss_hr_detsevkiade (partino);
CREATE INDEX ix_detsevkiade_barkod ON sss_hr_detsevkiade (barkodno);

-- Purchase returns (priced and unpriced).
CREATE TABLE sss_hr_basalisiade (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  carino                   VARCHAR(50),
  depokod                  VARCHAR(50),
  aciklama                 VARCHAR(300),
  tarih                    DATE,
  saat                     TIME,
  irsaliyeno               BIGINT,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  link_faturasistemno      BIGINT DEFAULT 0,
  parabirimi               VARCHAR(5),
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  kayit_form               INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_basalisiade PRIMARY KEY (hareketno)
);
CREATE INDEX ix_basalisiade_depokod ON sss_hr_basalisiade (depokod);
CREATE INDEX ix_basalisiade_tarih ON sss_hr_basalisiade (tarih);

-- Purchase return lines; siparisno is the purchase order (0 = none).
CREATE TABLE sss_hr_detalisiade (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  siparisno                BIGINT DEFAULT 0,
  listefiyat               DOUBLE PRECISION DEFAULT 0,
  iskonto                  DOUBLE PRECISION DEFAULT 0,
  iskontotutar             DOUBLE PRECISION DEFAULT 0,
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  bcode                    DOUBLE PRECISION DEFAULT 0,
  parabirimi               VARCHAR(5),
  tutar                    DOUBLE PRECISION DEFAULT 0,
  kdvoran                  DOUBLE PRECISION DEFAULT 0,
  kdvtutar                 DOUBLE PRECISION DEFAULT 0,
  toptutar                 DOUBLE PRECISION DEFAULT 0,
  tl_listefiyat            DOUBLE PRECISION DEFAULT 0,
  usd_listefiyat           DOUBLE PRECISION DEFAULT 0,
  eur_listefiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_listefiyat           DOUBLE PRECISION DEFAULT 0,
  tl_birimfiyat            DOUBLE PRECISION DEFAULT 0,
  usd_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  eur_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  tl_tutar                 DOUBLE PRECISION DEFAULT 0,
  usd_tutar                DOUBLE PRECISION DEFAULT 0,
  eur_tutar                DOUBLE PRECISION DEFAULT 0,
  gbp_tutar                DOUBLE PRECISION DEFAULT 0,
  tl_kdvtutar              DOUBLE PRECISION DEFAULT 0,
  usd_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  eur_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  gbp_kdvtutar             DOUBLE PRECISION DEFAULT 0,
  tl_toptutar              DOUBLE PRECISION DEFAULT 0,
  usd_toptutar             DOUBLE PRECISION DEFAULT 0,
  eur_toptutar             DOUBLE PRECISION DEFAULT 0,
  gbp_toptutar             DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_detalisiade PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detalisiade_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detalisiade_stok ON sss_hr_detalisiade (stokkod);
CREATE INDEX ix_detalisiade_parti ON sss_hr_detalisiade (partino);
CREATE INDEX ix_detalisiade_barkod ON sss_hr_detalisiade (barkodno);

-- Warehouse transfers: goods leave geldigidepokod and enter gittigidepokod.
CREATE TABLE sss_hr_basnakil (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  geldigidepokod           VARCHAR(50),
  gittigidepokod           VARCHAR(50),
  aciklama                 VARCHAR(300),
  tarih                    DATE,
  saat                     TIME,
  irsaliyeno               BIGINT,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  onay                     INTEGER DEFAULT 1,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  CONSTRAINT pk_sss_hr_basnakil PRIMARY KEY (hareketno)
);
CREATE INDEX ix_basnakil_cikis ON sss_hr_basnakil (geldigidepokod);
CREATE INDEX ix_basnakil_giris ON sss_hr_basnakil (gittigidepokod);
CREATE INDEX ix_basnakil_tarih ON sss_hr_basnakil (tarih);

-- Transfer lines; birimfiyat is the model's cost in TL at the save.
CREATE TABLE sss_hr_detnakil (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_detnakil PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detnakil_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detnakil_stok ON sss_hr_detnakil (stokkod);
CREATE INDEX ix_detnakil_parti ON sss_hr_detnakil (partino);
CREATE INDEX ix_detnakil_barkod ON sss_hr_detnakil (barkodno);

-- Priced warehouse transfers.
CREATE TABLE sss_hr_basnakilfiyatli (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  geldigidepokod           VARCHAR(50),
  gittigidepokod           VARCHAR(50),
  aciklama                 VARCHAR(300),
  tarih                    DATE,
  saat                     TIME,
  irsaliyeno               BIGINT,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  onay                     INTEGER DEFAULT 1,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  carino                   VARCHAR(50),
  iade                     INTEGER DEFAULT 0,
  parabirimi               VARCHAR(5),
  link_faturasistemno      BIGINT DEFAULT 0,
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_basnakilfiyatli PRIMARY KEY (hareketno)
);
CREATE INDEX ix_basnakilfiyatli_cikis ON sss_hr_basnakilfiyatli (geldigidepokod);
CREATE INDEX ix_basnakilfiyatli_giris ON sss_hr_basnakilfiyatli (gittigidepokod);
CREATE INDEX ix_basnakilfiyatli_tarih ON sss_hr_basnakilfiyatli (tarih);

-- Priced transfer lines.
CREATE TABLE sss_hr_detnakilfiyatli (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  tutar                    DOUBLE PRECISION DEFAULT 0,
  parabirimi               VARCHAR(5),
  CONSTRAINT pk_sss_hr_detnakilfiyatli PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detnakilfiyat_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detnakilfiyatli_stok ON sss_hr_detnakilfiyatli (stokkod);
CREATE INDEX ix_detnakilfiyatli_parti ON sss_hr_detnakilfiyatli (partino);
CREATE INDEX ix_detnakilfiyatli_barkod ON sss_hr_detnakilfiyatli (barkodno);

-- Consumption slips.
CREATE TABLE sss_hr_bassarf (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sarfmerkezikod           VARCHAR(50),
  sarfmerkeziunvan         VARCHAR(200),
  depokod                  VARCHAR(50),
  aciklama                 VARCHAR(300),
  tarih                    DATE,
  saat                     TIME,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  CONSTRAINT pk_sss_hr_bassarf PRIMARY KEY (hareketno)
);
CREATE INDEX ix_bassarf_depokod ON sss_hr_bassarf (depokod);
CREATE INDEX ix_bassarf_tarih ON sss_hr_bassarf (tarih);

-- Consumption lines; birimfiyat is the model's cost in TL at the save.
CREATE TABLE sss_hr_detsarf (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  smodelkod                VARCHAR(50),
  kokueno                  BIGINT DEFAULT 0,
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_detsarf PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detsarf_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detsarf_stok ON sss_hr_detsarf (stokkod);
CREATE INDEX ix_detsarf_parti ON sss_hr_detsarf (partino);
CREATE INDEX ix_detsarf_barkod ON sss_hr_detsarf (barkodno);

-- Count surplus (gc 'G') and shortage (gc 'C') slips; a deleted slip loses its rows.
CREATE TABLE sss_hr_bassayimfark (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  depokod                  VARCHAR(50),
  gc                       VARCHAR(1),
  tarih                    DATE,
  saat                     TIME,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  originsayimfisno         VARCHAR(50),
  aciklama                 VARCHAR(300),
  CONSTRAINT pk_sss_hr_bassayimfark PRIMARY KEY (hareketno)
);
CREATE INDEX ix_bassayimfark_depokod ON sss_hr_bassayimfark (depokod);
CREATE INDEX ix_bassayimfark_tarih ON sss_hr_bassayimfark (tarih);

-- Count difference lines: miktar is always the positive quantity moved.
CREATE TABLE sss_hr_detsayimfark (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_detsayimfark PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detsayimfark_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detsayimfark_stok ON sss_hr_detsayimfark (stokkod);
CREATE INDEX ix_detsayimfark_parti ON sss_hr_detsayimfark (partino);
CREATE INDEX ix_detsayimfark_barkod ON sss_hr_detsayimfark (barkodno);

-- Receipts from production.
CREATE TABLE sss_hr_basuretimdenmalgiris (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  depokod                  VARCHAR(50),
  aciklama                 VARCHAR(300),
  tarih                    DATE,
  saat                     TIME,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  carino                   VARCHAR(50),
  link_faturasistemno      BIGINT DEFAULT 0,
  paketcikod               VARCHAR(50),
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  CONSTRAINT pk_sss_hr_basuretimdenmalgiris PRIMARY KEY (hareketno)
);
CREATE INDEX ix_basuretimdenmalgiris_depokod ON sss_hr_basuretimdenmalgiris (depokod);
CREATE INDEX ix_basuretimdenmalgiris_tarih ON sss_hr_basuretimdenmalgiris (tarih);

-- Receipt-from-production lines.
CREATE TABLE sss_hr_deturetimdenmalgiris (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  kaynakhareketno          VARCHAR(50),
  kokueno                  BIGINT DEFAULT 0,
  kokuesirano              INTEGER DEFAULT 0,
  okaynakhareketno         VARCHAR(50),
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  tutar                    DOUBLE PRECISION DEFAULT 0,
  maliyet                  DOUBLE PRECISION DEFAULT 0,
  kokuesiparisno           BIGINT DEFAULT 0,
  kokuepono                VARCHAR(50),
  kokuesipsno              INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_deturetimdenmalgiris PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_deturetimdenm_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_deturetimdenmalgiris_stok ON sss_hr_deturetimdenmalgiris (stokkod);
CREATE INDEX ix_deturetimdenmalgiris_parti ON sss_hr_deturetimdenmalgiris (partino);
CREATE INDEX ix_deturetimdenmalgiris_barkod ON sss_hr_deturetimdenmalgiris (barkodno);

-- Defective goods receipts; carino is the subcontractor's account.
CREATE TABLE tek_hr_basdefolugiris (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  depokod                  VARCHAR(50),
  aciklama                 VARCHAR(300),
  tarih                    DATE,
  saat                     TIME,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  carino                   VARCHAR(50),
  paketcikod               VARCHAR(50),
  link_faturasistemno      BIGINT DEFAULT 0,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  CONSTRAINT pk_tek_hr_basdefolugiris PRIMARY KEY (hareketno)
);
CREATE INDEX ix_tbasdefolugiris_depokod ON tek_hr_basdefolugiris (depokod);
CREATE INDEX ix_tbasdefolugiris_tarih ON tek_hr_basdefolugiris (tarih);

-- Defective goods receipt lines.
CREATE TABLE tek_hr_detdefolugiris (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  kaynakhareketno          VARCHAR(50),
  kokueno                  BIGINT DEFAULT 0,
  kokuesirano              INTEGER DEFAULT 0,
  okaynakhareketno         VARCHAR(50),
  birimfiyat               DOUBLE PRECISION DEFAULT 0,
  tutar                    DOUBLE PRECISION DEFAULT 0,
  kokuesiparisno           BIGINT DEFAULT 0,
  kokuepono                VARCHAR(50),
  kokuesipsno              INTEGER DEFAULT 0,
  CONSTRAINT pk_tek_hr_detdefolugiris PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_tek_hr_detdefolugiri_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_tdetdefolugiris_stok ON tek_hr_detdefolugiris (stokkod);
CREATE INDEX ix_tdetdefolugiris_parti ON tek_hr_detdefolugiris (partino);
CREATE INDEX ix_tdetdefolugiris_barkod ON tek_hr_detdefolugiris (barkodno);

-- Retail sales. carino holds the customer's name, fb_musterikartno its code ("P" + card number).
CREATE TABLE sss_hr_basperakende (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  depokod                  VARCHAR(50),
  tarih                    DATE,
  saat                     TIME,
  aciklama                 VARCHAR(300),
  parabirimi               VARCHAR(5),
  nakit_kasano             VARCHAR(30),
  nakit_parabirimi         VARCHAR(5),
  nakit_tutar              DOUBLE PRECISION DEFAULT 0,
  kk_islemno               VARCHAR(30),
  kk_portfoyno             VARCHAR(30),
  kk_tahsilhesapno         VARCHAR(30),
  kk_parabirimi            VARCHAR(5),
  pos_no                   VARCHAR(30),
  kktutar                  DOUBLE PRECISION DEFAULT 0,
  kk_islemno2              VARCHAR(30),
  kk_portfoyno2            VARCHAR(30),
  kk_tahsilhesapno2        VARCHAR(30),
  kk_parabirimi2           VARCHAR(5),
  pos_no2                  VARCHAR(30),
  kktutar2                 DOUBLE PRECISION DEFAULT 0,
  kk_islemno3              VARCHAR(30),
  kk_portfoyno3            VARCHAR(30),
  kk_tahsilhesapno3        VARCHAR(30),
  kk_parabirimi3           VARCHAR(5),
  pos_no3                  VARCHAR(30),
  kktutar3                 DOUBLE PRECISION DEFAULT 0,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  carino                   VARCHAR(200),
  fb_musterikartno         VARCHAR(50),
  fb_musteri               VARCHAR(200),
  fb_vergidairesi          VARCHAR(100),
  fb_vergino               VARCHAR(30),
  fb_yetkili               VARCHAR(100),
  fb_tel                   VARCHAR(30),
  fb_adres                 VARCHAR(300),
  fb_semt                  VARCHAR(100),
  fb_il                    VARCHAR(100),
  fb_ulke                  VARCHAR(100),
  link_faturasistemno      BIGINT DEFAULT 0,
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  kur4                     DOUBLE PRECISION DEFAULT 0,
  kur5                     DOUBLE PRECISION DEFAULT 0,
  kur6                     DOUBLE PRECISION DEFAULT 0,
  kur7                     DOUBLE PRECISION DEFAULT 0,
  kur8                     DOUBLE PRECISION DEFAULT 0,
  kur9                     DOUBLE PRECISION DEFAULT 0,
  onmhshesapno             VARCHAR(30),
  onmhsfisno               VARCHAR(100),
  onmhskasano              VARCHAR(30),
  plasiyerid               VARCHAR(50),
  kasiyerid                VARCHAR(50),
  odemeturu                INTEGER DEFAULT 0,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  kayit_form               INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_basperakende PRIMARY KEY (hareketno)
);
CREATE INDEX ix_basperakende_depokod ON sss_hr_basperakende (depokod);
CREATE INDEX ix_basperakende_tarih ON sss_hr_basperakende (tarih);

-- Retail sale lines: bcode is the cash price, bcode2 the instalment price.
CREATE TABLE sss_hr_detperakende (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  listefiyat               DOUBLE PRECISION DEFAULT 0,
  iskonto                  DOUBLE PRECISION DEFAULT 0,
  iskontotutar             DOUBLE PRECISION DEFAULT 0,
  bcode                    DOUBLE PRECISION DEFAULT 0,
  bcode2                   DOUBLE PRECISION DEFAULT 0,
  parabirimi               VARCHAR(5),
  tutar                    DOUBLE PRECISION DEFAULT 0,
  tutar2                   DOUBLE PRECISION DEFAULT 0,
  toptutar                 DOUBLE PRECISION DEFAULT 0,
  tl_listefiyat            DOUBLE PRECISION DEFAULT 0,
  usd_listefiyat           DOUBLE PRECISION DEFAULT 0,
  eur_listefiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_listefiyat           DOUBLE PRECISION DEFAULT 0,
  tl_birimfiyat            DOUBLE PRECISION DEFAULT 0,
  usd_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  eur_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  tl_tutar                 DOUBLE PRECISION DEFAULT 0,
  usd_tutar                DOUBLE PRECISION DEFAULT 0,
  eur_tutar                DOUBLE PRECISION DEFAULT 0,
  gbp_tutar                DOUBLE PRECISION DEFAULT 0,
  tl_toptutar              DOUBLE PRECISION DEFAULT 0,
  usd_toptutar             DOUBLE PRECISION DEFAULT 0,
  eur_toptutar             DOUBLE PRECISION DEFAULT 0,
  gbp_toptutar             DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_detperakende PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detperakende_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detperakende_stok ON sss_hr_detperakende (stokkod);
CREATE INDEX ix_detperakende_parti ON sss_hr_detperakende (partino);
CREATE INDEX ix_detperakende_barkod ON sss_hr_detperakende (barkodno);

-- Retail exchanges; the goods taken back are a return (sss_hr_basperakendeiade) with the same id.
CREATE TABLE sss_hr_basperakendedegisim (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  depokod                  VARCHAR(50),
  tarih                    DATE,
  saat                     TIME,
  aciklama                 VARCHAR(300),
  parabirimi               VARCHAR(5),
  nakit_kasano             VARCHAR(30),
  nakit_parabirimi         VARCHAR(5),
  nakit_tutar              DOUBLE PRECISION DEFAULT 0,
  kk_islemno               VARCHAR(30),
  kk_portfoyno             VARCHAR(30),
  kk_tahsilhesapno         VARCHAR(30),
  kk_parabirimi            VARCHAR(5),
  pos_no                   VARCHAR(30),
  kktutar                  DOUBLE PRECISION DEFAULT 0,
  kk_islemno2              VARCHAR(30),
  kk_portfoyno2            VARCHAR(30),
  kk_tahsilhesapno2        VARCHAR(30),
  kk_parabirimi2           VARCHAR(5),
  pos_no2                  VARCHAR(30),
  kktutar2                 DOUBLE PRECISION DEFAULT 0,
  kk_islemno3              VARCHAR(30),
  kk_portfoyno3            VARCHAR(30),
  kk_tahsilhesapno3        VARCHAR(30),
  kk_parabirimi3           VARCHAR(5),
  pos_no3                  VARCHAR(30),
  kktutar3                 DOUBLE PRECISION DEFAULT 0,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  carino                   VARCHAR(200),
  fb_musterikartno         VARCHAR(50),
  fb_musteri               VARCHAR(200),
  fb_vergidairesi          VARCHAR(100),
  fb_vergino               VARCHAR(30),
  fb_yetkili               VARCHAR(100),
  fb_tel                   VARCHAR(30),
  fb_adres                 VARCHAR(300),
  fb_semt                  VARCHAR(100),
  fb_il                    VARCHAR(100),
  fb_ulke                  VARCHAR(100),
  link_faturasistemno      BIGINT DEFAULT 0,
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  kur4                     DOUBLE PRECISION DEFAULT 0,
  kur5                     DOUBLE PRECISION DEFAULT 0,
  kur6                     DOUBLE PRECISION DEFAULT 0,
  kur7                     DOUBLE PRECISION DEFAULT 0,
  kur8                     DOUBLE PRECISION DEFAULT 0,
  kur9                     DOUBLE PRECISION DEFAULT 0,
  onmhshesapno             VARCHAR(30),
  onmhsfisno               VARCHAR(100),
  onmhskasano              VARCHAR(30),
  plasiyerid               VARCHAR(50),
  kasiyerid                VARCHAR(50),
  odemeturu                INTEGER DEFAULT 0,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  CONSTRAINT pk_sss_hr_basperakendedegisim PRIMARY KEY (hareketno)
);
CREATE INDEX ix_basperakendedegisim_depokod ON sss_hr_basperakendedegisim (depokod);
CREATE INDEX ix_basperakendedegisim_tarih ON sss_hr_basperakendedegisim (tarih);
CREATE INDEX ix_basperakendedegisim_id ON sss_hr_basperakendedegisim (id);

-- Goods given in a retail exchange.
CREATE TABLE sss_hr_detperakendedegisim (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  listefiyat               DOUBLE PRECISION DEFAULT 0,
  iskonto                  DOUBLE PRECISION DEFAULT 0,
  iskontotutar             DOUBLE PRECISION DEFAULT 0,
  bcode                    DOUBLE PRECISION DEFAULT 0,
  bcode2                   DOUBLE PRECISION DEFAULT 0,
  parabirimi               VARCHAR(5),
  tutar                    DOUBLE PRECISION DEFAULT 0,
  tutar2                   DOUBLE PRECISION DEFAULT 0,
  toptutar                 DOUBLE PRECISION DEFAULT 0,
  tl_listefiyat            DOUBLE PRECISION DEFAULT 0,
  usd_listefiyat           DOUBLE PRECISION DEFAULT 0,
  eur_listefiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_listefiyat           DOUBLE PRECISION DEFAULT 0,
  tl_birimfiyat            DOUBLE PRECISION DEFAULT 0,
  usd_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  eur_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  tl_tutar                 DOUBLE PRECISION DEFAULT 0,
  usd_tutar                DOUBLE PRECISION DEFAULT 0,
  eur_tutar                DOUBLE PRECISION DEFAULT 0,
  gbp_tutar                DOUBLE PRECISION DEFAULT 0,
  tl_toptutar              DOUBLE PRECISION DEFAULT 0,
  usd_toptutar             DOUBLE PRECISION DEFAULT 0,
  eur_toptutar             DOUBLE PRECISION DEFAULT 0,
  gbp_toptutar             DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_detperakendedegisim PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detperakended_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detperakendedegisim_stok ON sss_hr_detperakendedegisim (stokkod);
CREATE INDEX ix_detperakendedegisim_parti ON sss_hr_detperakendedegisim (partino);
CREATE INDEX ix_detperakendedegisim_barkod ON sss_hr_detperakendedegisim (barkodno);

-- Retail returns; satishareketno is the sale of the exchange that made the return (0 = none).
CREATE TABLE sss_hr_basperakendeiade (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  depokod                  VARCHAR(50),
  tarih                    DATE,
  saat                     TIME,
  aciklama                 VARCHAR(300),
  parabirimi               VARCHAR(5),
  nakit_kasano             VARCHAR(30),
  nakit_parabirimi         VARCHAR(5),
  nakit_tutar              DOUBLE PRECISION DEFAULT 0,
  kk_islemno               VARCHAR(30),
  kk_portfoyno             VARCHAR(30),
  kk_tahsilhesapno         VARCHAR(30),
  kk_parabirimi            VARCHAR(5),
  pos_no                   VARCHAR(30),
  kktutar                  DOUBLE PRECISION DEFAULT 0,
  kk_islemno2              VARCHAR(30),
  kk_portfoyno2            VARCHAR(30),
  kk_tahsilhesapno2        VARCHAR(30),
  kk_parabirimi2           VARCHAR(5),
  pos_no2                  VARCHAR(30),
  kktutar2                 DOUBLE PRECISION DEFAULT 0,
  kk_islemno3              VARCHAR(30),
  kk_portfoyno3            VARCHAR(30),
  kk_tahsilhesapno3        VARCHAR(30),
  kk_parabirimi3           VARCHAR(5),
  pos_no3                  VARCHAR(30),
  kktutar3                 DOUBLE PRECISION DEFAULT 0,
  syskullanici             VARCHAR(50),
  systarih                 DATE,
  syssaat                  TIME,
  sysupdkullanici          VARCHAR(50),
  sysupdtarih              DATE,
  sysupdsaat               TIME,
  carino                   VARCHAR(200),
  fb_musterikartno         VARCHAR(50),
  fb_musteri               VARCHAR(200),
  fb_vergidairesi          VARCHAR(100),
  fb_vergino               VARCHAR(30),
  fb_yetkili               VARCHAR(100),
  fb_tel                   VARCHAR(30),
  fb_adres                 VARCHAR(300),
  fb_semt                  VARCHAR(100),
  fb_il                    VARCHAR(100),
  fb_ulke                  VARCHAR(100),
  link_faturasistemno      BIGINT DEFAULT 0,
  kur1                     DOUBLE PRECISION DEFAULT 0,
  kur2                     DOUBLE PRECISION DEFAULT 0,
  kur3                     DOUBLE PRECISION DEFAULT 0,
  kur4                     DOUBLE PRECISION DEFAULT 0,
  kur5                     DOUBLE PRECISION DEFAULT 0,
  kur6                     DOUBLE PRECISION DEFAULT 0,
  kur7                     DOUBLE PRECISION DEFAULT 0,
  kur8                     DOUBLE PRECISION DEFAULT 0,
  kur9                     DOUBLE PRECISION DEFAULT 0,
  onmhshesapno             VARCHAR(30),
  onmhsfisno               VARCHAR(100),
  onmhskasano              VARCHAR(30),
  plasiyerid               VARCHAR(50),
  kasiyerid                VARCHAR(50),
  odemeturu                INTEGER DEFAULT 0,
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  satishareketno           BIGINT DEFAULT 0,
  kayit_form               INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_basperakendeiade PRIMARY KEY (hareketno)
);
CREATE INDEX ix_basperakendeiade_depokod ON sss_hr_basperakendeiade (depokod);
CREATE INDEX ix_basperakendeiade_tarih ON sss_hr_basperakendeiade (tarih);

-- Retail return lines.
CREATE TABLE sss_hr_detperakendeiade (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  barkodno                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  partino                  VARCHAR(50),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  listefiyat               DOUBLE PRECISION DEFAULT 0,
  iskonto                  DOUBLE PRECISION DEFAULT 0,
  iskontotutar             DOUBLE PRECISION DEFAULT 0,
  bcode                    DOUBLE PRECISION DEFAULT 0,
  bcode2                   DOUBLE PRECISION DEFAULT 0,
  parabirimi               VARCHAR(5),
  tutar                    DOUBLE PRECISION DEFAULT 0,
  tutar2                   DOUBLE PRECISION DEFAULT 0,
  toptutar                 DOUBLE PRECISION DEFAULT 0,
  tl_listefiyat            DOUBLE PRECISION DEFAULT 0,
  usd_listefiyat           DOUBLE PRECISION DEFAULT 0,
  eur_listefiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_listefiyat           DOUBLE PRECISION DEFAULT 0,
  tl_birimfiyat            DOUBLE PRECISION DEFAULT 0,
  usd_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  eur_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  gbp_birimfiyat           DOUBLE PRECISION DEFAULT 0,
  tl_tutar                 DOUBLE PRECISION DEFAULT 0,
  usd_tutar                DOUBLE PRECISION DEFAULT 0,
  eur_tutar                DOUBLE PRECISION DEFAULT 0,
  gbp_tutar                DOUBLE PRECISION DEFAULT 0,
  tl_toptutar              DOUBLE PRECISION DEFAULT 0,
  usd_toptutar             DOUBLE PRECISION DEFAULT 0,
  eur_toptutar             DOUBLE PRECISION DEFAULT 0,
  gbp_toptutar             DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_hr_detperakendeiade PRIMARY KEY (hareketno, sirano),
  CONSTRAINT ck_sss_hr_detperakendei_miktar CHECK (miktar >= 0)
);
CREATE INDEX ix_detperakendeiade_stok ON sss_hr_detperakendeiade (stokkod);
CREATE INDEX ix_detperakendeiade_parti ON sss_hr_detperakendeiade (partino);
CREATE INDEX ix_detperakendeiade_barkod ON sss_hr_detperakendeiade (barkodno);
