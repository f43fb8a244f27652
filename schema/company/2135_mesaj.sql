-- The messenger's messages between the users of one company database. id comes from the
-- counter MesajId, drawn inside the send's own transaction; the unique key backs it.
CREATE TABLE mesaj (
  id          INTEGER NOT NULL,
  tarih       DATE,
  saat        TIME,
  gonderen    VARCHAR(50),
  gonderilen  VARCHAR(50),
  mesaj       VARCHAR(4000),
  goruldu     INTEGER DEFAULT 1 NOT NULL,
  sayi        INTEGER DEFAULT 1 NOT NULL,
  gizle       INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT uq_mesaj_id UNIQUE (id)
);

-- the summary per sender to one recipient and the conversation of two users
CREATE INDEX ix_mesaj_gonderilen_gonderen ON mesaj (gonderilen, gonderen);

INSERT INTO referanslar (tabloadi, referans, aciklama)
  SELECT 'MesajId', 0, '' FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM referanslar WHERE tabloadi = 'MesajId');
