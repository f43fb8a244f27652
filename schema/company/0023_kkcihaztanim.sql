-- Card payment devices. kartno is the "KKKartNo" counter value in three digits (001..999);
-- bank and branch codes are whole numbers here although the bank cards keep them as text.
CREATE TABLE om_kr_kkcihaztanim (
  kartno         VARCHAR(3) NOT NULL,
  unvan          VARCHAR(200),
  bankano        INTEGER,
  subeno         INTEGER,
  portfoyno      VARCHAR(30),
  tahsilhesapno  VARCHAR(30),
  vadegun        INTEGER DEFAULT 0,
  CONSTRAINT pk_om_kr_kkcihaztanim PRIMARY KEY (kartno)
);
