-- The rate import starts after the last stored day: a descending index lets
-- MAX(tarih) read one key instead of the whole table.
CREATE DESCENDING INDEX ix_kurlar_tarih_desc ON kurlar (tarih);

-- The columns the cost and station price lookups read. The screens that own these
-- tables add their other columns in later scripts.

-- Model card: cost-sheet total per position of the company's currency list
-- (0 = base currency) and the design date.
CREATE TABLE sss_kr_modelkart (
  modelkod        VARCHAR(50) NOT NULL,
  mal_toptutar_0  DOUBLE PRECISION DEFAULT 0,
  mal_toptutar_1  DOUBLE PRECISION DEFAULT 0,
  mal_toptutar_2  DOUBLE PRECISION DEFAULT 0,
  mal_toptutar_3  DOUBLE PRECISION DEFAULT 0,
  tasarimtarihi   DATE,
  CONSTRAINT pk_sss_kr_modelkart PRIMARY KEY (modelkod)
);

-- Price of a stock item at a production station.
CREATE TABLE sss_kr_stokistasyon (
  stokkod      VARCHAR(50) NOT NULL,
  istasyonkod  VARCHAR(30) NOT NULL,
  tutar        DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT pk_sss_kr_stokistasyon PRIMARY KEY (stokkod, istasyonkod)
);

-- Lines of production-station movements.
CREATE TABLE tek_hr_detistasyonhareket (
  hareketno   BIGINT  NOT NULL,
  sirano      INTEGER NOT NULL,
  birimfiyat  DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX ix_tek_hr_detistasyonhareket_no ON tek_hr_detistasyonhareket (hareketno, sirano);

-- Which subcontractor works at which station for which kind of goods.
CREATE TABLE sss_pr_paketcistasyon (
  cinskod      VARCHAR(30) NOT NULL,
  paketcikod   VARCHAR(30) NOT NULL,
  istasyonkod  VARCHAR(30) NOT NULL
);
CREATE INDEX ix_sss_pr_paketcistasyon ON sss_pr_paketcistasyon (cinskod, paketcikod, istasyonkod);

-- Goods receipts: header date and the line prices the material cost reads.
CREATE TABLE sss_hr_basmalgiris (
  hareketno  BIGINT NOT NULL,
  tarih      DATE,
  CONSTRAINT pk_sss_hr_basmalgiris PRIMARY KEY (hareketno)
);

CREATE TABLE sss_hr_detmalgiris (
  hareketno   BIGINT NOT NULL,
  modelkod    VARCHAR(50),
  parabirimi  VARCHAR(5),
  birimfiyat  DOUBLE PRECISION DEFAULT 0,
  bcode       DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX ix_sss_hr_detmalgiris_model ON sss_hr_detmalgiris (modelkod);
CREATE INDEX ix_sss_hr_detmalgiris_no ON sss_hr_detmalgiris (hareketno);
