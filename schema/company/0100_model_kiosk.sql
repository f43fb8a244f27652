-- The ordered pictures of a model for kiosks and web pages, by file name.

CREATE TABLE sss_kr_modelkioks (
  modelkod  VARCHAR(50) NOT NULL,
  id        INTEGER NOT NULL,
  resimadi  VARCHAR(50),
  CONSTRAINT pk_sss_kr_modelkioks PRIMARY KEY (modelkod, id)
);
