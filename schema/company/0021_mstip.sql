-- Account card types: one list per ledger class (kebir 120 customers, 320 suppliers);
-- a code appears once per class. An empty code is a valid type.
CREATE TABLE om_pr_mstip (
  kebir  VARCHAR(3)   NOT NULL,
  mstip  VARCHAR(20)  DEFAULT '' NOT NULL,
  unvan  VARCHAR(200),
  aktif  INTEGER DEFAULT 1,
  CONSTRAINT pk_om_pr_mstip PRIMARY KEY (kebir, mstip)
);
