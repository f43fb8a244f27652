-- Allowed values of each attribute of a kind, and the company's standard colours a value
-- list can be filled from. verikod is what the stock cards store: upper case, without the
-- Turkish capitals.
CREATE TABLE sss_kr_cinsnitelikveri (
  cinskod     VARCHAR(50) NOT NULL,
  nitelikkod  VARCHAR(50) NOT NULL,
  verikod     VARCHAR(50) NOT NULL,
  unvan       VARCHAR(50),
  numara      INTEGER,
  CONSTRAINT pk_sss_kr_cinsnitelikveri PRIMARY KEY (cinskod, nitelikkod, verikod)
);

CREATE TABLE sss_kr_renkler (
  verikod  VARCHAR(100) NOT NULL
);
CREATE INDEX ix_sss_kr_renkler_verikod ON sss_kr_renkler (verikod);
