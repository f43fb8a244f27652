-- Currency conversions: one row per document, an amount leaving the source account
-- (alacakhesapno, in alacakparabirimi) and arriving on the target account (borchesapno, in
-- borcparabirimi), with the pre-accounting voucher it posted (link_onmhsfisno). kur1..kur3
-- are the document's USD, EUR and GBP rates; kur4..kur9 are kept 0.

CREATE TABLE om_hr_dovizcevirim (
  id                VARCHAR(38),
  hareketno         BIGINT NOT NULL,
  borchesapno       VARCHAR(30),
  alacakhesapno     VARCHAR(30),
  tarih             DATE,
  dtarih            DATE,
  dsaat             TIME,
  tutar             DOUBLE PRECISION DEFAULT 0,
  hedeftutar        DOUBLE PRECISION DEFAULT 0,
  borcparabirimi    VARCHAR(5),
  alacakparabirimi  VARCHAR(5),
  drm               VARCHAR(1) DEFAULT '1',
  aciklama          VARCHAR(300),
  link_onmhsfisno   VARCHAR(30) DEFAULT '',
  systarih          DATE,
  syssaat           TIME,
  syskullanici      VARCHAR(50),
  kur1              DOUBLE PRECISION DEFAULT 0,
  kur2              DOUBLE PRECISION DEFAULT 0,
  kur3              DOUBLE PRECISION DEFAULT 0,
  kur4              DOUBLE PRECISION DEFAULT 0,
  kur5              DOUBLE PRECISION DEFAULT 0,
  kur6              DOUBLE PRECISION DEFAULT 0,
  kur7              DOUBLE PRECISION DEFAULT 0,
  kur8              DOUBLE PRECISION DEFAULT 0,
  kur9              DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT uq_om_hr_dovizcevirim_hno UNIQUE (hareketno)
);
CREATE INDEX ix_om_hr_dovizcevirim_tarih ON om_hr_dovizcevirim (tarih);
