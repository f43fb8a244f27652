-- Update propagation: the change script of this database and the other company databases
-- it is carried to, each with the point (date and statement) it has been brought up to.
CREATE TABLE firmalar (
  isim           VARCHAR(100),
  firmaip        VARCHAR(100),
  firmavtyol     VARCHAR(255),
  firmaupdtarih  TIMESTAMP,
  firmaupdtext   VARCHAR(5000)
);

CREATE TABLE vt_update (
  id     INTEGER NOT NULL,
  eylem  VARCHAR(20),
  tarih  TIMESTAMP,
  text   VARCHAR(5000)
);
CREATE INDEX ix_vt_update_id ON vt_update (id, tarih, eylem);
