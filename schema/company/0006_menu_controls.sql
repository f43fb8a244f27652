-- Periodic controls the main menu offers and the user's tasks it reminds of.

-- One row per run of a periodic control; the latest tarih of a key is its last run.
-- The monthly control uses nitelik 'AYLIKKONTROL'.
CREATE TABLE kontroller (
  nitelik  VARCHAR(50) NOT NULL,
  tarih    DATE
);
CREATE INDEX ix_kontroller_nitelik ON kontroller (nitelik, tarih);

-- Tasks of production orders. The task form inserts without naming columns, so the
-- columns and their order are fixed.
CREATE TABLE gorevtanimlama (
  tip             VARCHAR(30),
  modelkod        VARCHAR(50),
  unsur           VARCHAR(100),
  istasyonkod     VARCHAR(30),
  kullanici       VARCHAR(50),
  planlanantarih  TIMESTAMP,
  yetki           INTEGER DEFAULT 0,
  tamamlandi      INTEGER DEFAULT 0,
  syskullanici    VARCHAR(50),
  systarih        DATE,
  siparisno       INTEGER,
  sirano          INTEGER,
  kokueno         INTEGER,
  miktar          DOUBLE PRECISION
);
CREATE INDEX ix_gorevtanimlama_kullanici ON gorevtanimlama (kullanici, yetki, tamamlandi);
CREATE INDEX ix_gorevtanimlama_emir ON gorevtanimlama (tip, kokueno, modelkod, siparisno);
