-- Count slips: a physical count of one warehouse. They move no stock; the difference builder
-- compares them with the ledger and writes count surplus and shortage slips
-- (sss_hr_bassayimfark), whose numbers it records in link_sayimfarkfisno, which locks the count.
CREATE TABLE sss_hr_bassayimfisi (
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
  silindi                  INTEGER DEFAULT 0,
  deluser                  VARCHAR(50),
  deldate                  DATE,
  deltime                  TIME,
  link_sayimfarkfisno      VARCHAR(100),
  kayit_form               INTEGER DEFAULT 0,
  CONSTRAINT pk_sss_hr_bassayimfisi PRIMARY KEY (hareketno)
);
CREATE INDEX ix_bassayimfisi_depokod ON sss_hr_bassayimfisi (depokod);

CREATE TABLE sss_hr_detsayimfisi (
  id                       VARCHAR(38),
  hareketno                BIGINT NOT NULL,
  sirano                   INTEGER NOT NULL,
  modelkod                 VARCHAR(50),
  stokkod                  VARCHAR(100),
  miktar                   DOUBLE PRECISION DEFAULT 0,
  barkodno                 VARCHAR(50),
  partino                  VARCHAR(50),
  CONSTRAINT pk_sss_hr_detsayimfisi PRIMARY KEY (hareketno, sirano)
);
CREATE INDEX ix_detsayimfisi_stok ON sss_hr_detsayimfisi (stokkod);

-- The builder finds the difference slips of a count by their origin.
CREATE INDEX ix_bassayimfark_origin ON sss_hr_bassayimfark (originsayimfisno);
