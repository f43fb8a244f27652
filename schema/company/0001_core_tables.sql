-- Core tables of a company-and-period database: counters, preferences, company identity,
-- rates, currencies, users and their rights.

-- Named document counters. Keys are compared exactly, case included.
CREATE TABLE referanslar (
  tabloadi  VARCHAR(50)  NOT NULL,
  referans  BIGINT       DEFAULT 0 NOT NULL,
  aciklama  VARCHAR(100) DEFAULT '',
  CONSTRAINT pk_referanslar PRIMARY KEY (tabloadi)
);

-- System preferences. Values are text: flags "1"/"0", list positions, numbers with a decimal comma.
CREATE TABLE sispar2 (
  nitelik  VARCHAR(50) NOT NULL,
  veri     VARCHAR(1000),
  CONSTRAINT pk_sispar2 PRIMARY KEY (nitelik)
);

-- Stock, sales and purchasing preferences.
CREATE TABLE sss_pr_tercihler (
  nitelik  VARCHAR(50) NOT NULL,
  veri     VARCHAR(1000),
  CONSTRAINT pk_sss_pr_tercihler PRIMARY KEY (nitelik)
);

-- Account routing of the stock module.
CREATE TABLE sss_pr_rooter (
  nitelik  VARCHAR(50) NOT NULL,
  veri     VARCHAR(1000),
  CONSTRAINT pk_sss_pr_rooter PRIMARY KEY (nitelik)
);

-- Account routing: each role holds a ledger account number or prefix (a comma list where a role allows several).
CREATE TABLE om_pr_rooter (
  nitelik  VARCHAR(50) NOT NULL,
  veri     VARCHAR(1000),
  CONSTRAINT pk_om_pr_rooter PRIMARY KEY (nitelik)
);

-- VAT routing: invoice kind group and VAT rate (SF18, AI10 ...) to the VAT ledger account.
CREATE TABLE om_pr_kdvrooter (
  nitelik  VARCHAR(50) NOT NULL,
  veri     VARCHAR(1000),
  CONSTRAINT pk_om_pr_kdvrooter PRIMARY KEY (nitelik)
);

-- Company identity. Saving the company information replaces the row of the code.
CREATE TABLE firma (
  firmakodu          VARCHAR(20) NOT NULL,
  firmaadi           VARCHAR(100),
  firmaunvan         VARCHAR(200),
  firmaunvan2        VARCHAR(200),
  firmadonem         VARCHAR(20),
  firmaadres1        VARCHAR(200),
  firmaadres2        VARCHAR(200),
  firmasemt          VARCHAR(50),
  firmail            VARCHAR(50),
  firmaulke          VARCHAR(50),
  firmatelno         VARCHAR(30),
  firmafaxno         VARCHAR(30),
  firmaemail         VARCHAR(100),
  firmaweb           VARCHAR(100),
  firmavergino       VARCHAR(20),
  firmavergidairesi  VARCHAR(100),
  firmaefaturaid     VARCHAR(100),
  firmaefaturaresim  VARCHAR(500),
  firmaefaturaimg    VARCHAR(500),
  CONSTRAINT pk_firma PRIMARY KEY (firmakodu)
);

-- Limits of the model analysis. The screen edits veri as a whole number.
CREATE TABLE model_performans (
  sira     INTEGER,
  baslik   VARCHAR(50) NOT NULL,
  nitelik  VARCHAR(50) NOT NULL,
  veri     INTEGER,
  CONSTRAINT pk_model_performans PRIMARY KEY (baslik, nitelik)
);

-- Daily rates: one row per day and currency. A rate of 0 would later divide or post
-- amounts as nothing, so only positive rates are stored.
CREATE TABLE kurlar (
  tarih       DATE       NOT NULL,
  parabirimi  VARCHAR(3) NOT NULL,
  aliskur     DOUBLE PRECISION,
  satiskur    DOUBLE PRECISION NOT NULL,
  ealiskur    DOUBLE PRECISION,
  esatiskur   DOUBLE PRECISION,
  CONSTRAINT uq_kurlar_tarih_pb UNIQUE (tarih, parabirimi),
  CONSTRAINT ck_kurlar_aliskur CHECK (aliskur > 0),
  CONSTRAINT ck_kurlar_satiskur CHECK (satiskur > 0),
  CONSTRAINT ck_kurlar_ealiskur CHECK (ealiskur > 0),
  CONSTRAINT ck_kurlar_esatiskur CHECK (esatiskur > 0)
);

-- Currencies in display order. The first by sirano is the base currency and the
-- position of each one names the document rate columns kur1 .. kur9, so positions are unique.
-- sabitdeger 0 means no fixed rate is defined.
CREATE TABLE parabirimleri (
  parabirimi  VARCHAR(5) NOT NULL,
  sirano      INTEGER    NOT NULL,
  sabitdeger  DOUBLE PRECISION DEFAULT 0 NOT NULL,
  CONSTRAINT pk_parabirimleri PRIMARY KEY (parabirimi),
  CONSTRAINT uq_parabirimleri_sirano UNIQUE (sirano)
);

-- User accounts. parola and gcevap hold salted one-way hashes.
CREATE TABLE kullanici (
  kullaniciadi      VARCHAR(50) NOT NULL,
  parola            VARCHAR(255),
  unvan             VARCHAR(500),
  systarih          DATE,
  syssaat           TIME,
  syskullanici      VARCHAR(50),
  deporoot          INTEGER DEFAULT 0 NOT NULL,
  kasaroot          INTEGER DEFAULT 0 NOT NULL,
  bankaroot         INTEGER DEFAULT 0 NOT NULL,
  cekroot           INTEGER DEFAULT 0 NOT NULL,
  kebirroot         INTEGER DEFAULT 0 NOT NULL,
  musteriroot       INTEGER DEFAULT 0 NOT NULL,
  saticiroot        INTEGER DEFAULT 0 NOT NULL,
  fiyatlistesiroot  INTEGER DEFAULT 0 NOT NULL,
  poscihaziroot     INTEGER DEFAULT 0 NOT NULL,
  mesajroot         INTEGER DEFAULT 0 NOT NULL,
  iskontooran       DOUBLE PRECISION DEFAULT 0,
  kod               VARCHAR(50),
  gsoru             INTEGER DEFAULT 0 NOT NULL,
  gcevap            VARCHAR(255),
  CONSTRAINT pk_kullanici PRIMARY KEY (kullaniciadi)
);

-- Form rights per user and form number. A right is granted only by the text '1'.
CREATE TABLE yetkiler (
  kullaniciadi  VARCHAR(50) NOT NULL,
  formno        INTEGER     NOT NULL,
  yetki         VARCHAR(1) DEFAULT '0',
  ekleme        VARCHAR(1) DEFAULT '0',
  silme         VARCHAR(1) DEFAULT '0',
  duzeltme      VARCHAR(1) DEFAULT '0',
  CONSTRAINT pk_yetkiler PRIMARY KEY (kullaniciadi, formno)
);

-- Users logged in and the workstation address they logged in from.
CREATE TABLE aktifkullanici (
  kullaniciadi  VARCHAR(50) NOT NULL,
  pcname        VARCHAR(50),
  aktif         INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_aktifkullanici PRIMARY KEY (kullaniciadi)
);

-- Rights on single cards (DEPO, KASA, BANKA, CEK, KEBIR, MUSTERI, SATICI, FIYATLISTESI, POSCIHAZI).
CREATE TABLE kartyetkileri (
  tip           VARCHAR(20) NOT NULL,
  kartno        VARCHAR(50) NOT NULL,
  kullaniciadi  VARCHAR(50) NOT NULL,
  yetki         INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_kartyetkileri PRIMARY KEY (tip, kartno, kullaniciadi)
);

-- Mail and e-invoice integrator account of each user. The two passwords are stored encrypted.
CREATE TABLE kullanicibilgileri (
  kullaniciadi    VARCHAR(50) NOT NULL,
  email           VARCHAR(100),
  emailsifre      VARCHAR(1000),
  emailsunucu     VARCHAR(20),
  ftusername      VARCHAR(100),
  ftpassword      VARCHAR(1000),
  ftpkadres       VARCHAR(200),
  ftfaturaseri    VARCHAR(20),
  ftfaturatip     VARCHAR(20),
  ftarsivseri     VARCHAR(20),
  ftirsaliyeseri  VARCHAR(20),
  ftihracatseri   VARCHAR(20),
  ftnot           VARCHAR(500),
  CONSTRAINT pk_kullanicibilgileri PRIMARY KEY (kullaniciadi)
);

-- Installation-wide service settings (sms.*, web.*, ds.*). Password values are stored encrypted.
CREATE TABLE ayarlar (
  ayar   VARCHAR(50) NOT NULL,
  deger  VARCHAR(1000),
  CONSTRAINT pk_ayarlar PRIMARY KEY (ayar)
);

-- Caption translations, one column per language code of the login. The import replaces
-- the whole table from a sheet that may repeat words, so rows carry their own id.
CREATE TABLE sys_kr_language (
  id      INTEGER GENERATED BY DEFAULT AS IDENTITY,
  kelime  VARCHAR(250),
  tr      VARCHAR(250),
  eng     VARCHAR(250),
  fra     VARCHAR(250),
  CONSTRAINT pk_sys_kr_language PRIMARY KEY (id)
);

CREATE INDEX ix_sys_kr_language_tr ON sys_kr_language (tr);

-- Monitor index per window kind for each user; 0 is the first monitor.
CREATE TABLE monitor (
  kullaniciadi  VARCHAR(50) NOT NULL,
  giris         INTEGER DEFAULT 0 NOT NULL,
  form          INTEGER DEFAULT 0 NOT NULL,
  hareket       INTEGER DEFAULT 0 NOT NULL,
  rapor         INTEGER DEFAULT 0 NOT NULL,
  ekran2        INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_monitor PRIMARY KEY (kullaniciadi)
);
