-- Cost centres, named by unvan, and the accounts that belong to each. An account may
-- belong to several centres; om_kr_hesapplani.masraf holds the one written last.
CREATE TABLE sss_kr_masrafmerkezi (
  unvan         VARCHAR(100) NOT NULL,
  systarih      DATE,
  syssaat       TIME,
  syskullanici  VARCHAR(50),
  CONSTRAINT pk_sss_kr_masrafmerkezi PRIMARY KEY (unvan)
);

CREATE TABLE sss_kr_masrafmerkezidetay (
  unvan    VARCHAR(100) NOT NULL,
  hesapno  VARCHAR(30)  NOT NULL,
  CONSTRAINT uq_sss_kr_masrafmerkezidetay UNIQUE (unvan, hesapno)
);
CREATE INDEX ix_sss_kr_masrafmerkezidetay_h ON sss_kr_masrafmerkezidetay (hesapno);
