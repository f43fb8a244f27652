-- Files attached to any record (model card, account, document): one row per attachment,
-- numbered within its record. The file itself is a copy in the document folder.
CREATE TABLE evrak (
  formadi      VARCHAR(50)  NOT NULL,
  formid       VARCHAR(100) NOT NULL,
  adi          VARCHAR(100),
  tarih        TIMESTAMP,
  sirano       INTEGER NOT NULL,
  dosyaadi     VARCHAR(255),
  dosyaboyutu  DOUBLE PRECISION DEFAULT 0,
  aciklama     VARCHAR(255),
  CONSTRAINT pk_evrak PRIMARY KEY (formadi, formid, sirano)
);
