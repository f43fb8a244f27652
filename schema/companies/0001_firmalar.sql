-- Companies database: one row per company and period, naming the period's database file.
-- A second row for the same company and period must fail, so adding a period twice is refused.
CREATE TABLE firmalar (
  firma       VARCHAR(100) NOT NULL,
  donem       VARCHAR(20)  NOT NULL,
  veritabani  VARCHAR(255),
  CONSTRAINT pk_firmalar PRIMARY KEY (firma, donem)
);
