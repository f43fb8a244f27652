-- Deletion log: one row per deleted document, numbered by the counter "ZHareketNo" drawn
-- inside the deleting save. tablo is the document's header table in capitals.
CREATE TABLE silinenkayitlar (
  zhareketno    BIGINT NOT NULL,
  tablo         VARCHAR(50),
  kullaniciadi  VARCHAR(50),
  hareketno     BIGINT,
  tarih         DATE,
  saat          TIME,
  CONSTRAINT pk_silinenkayitlar PRIMARY KEY (zhareketno)
);
CREATE INDEX ix_silinenkayitlar_tablo ON silinenkayitlar (tablo, hareketno);
