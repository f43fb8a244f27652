-- Special codes of a kind: how many it uses (codes 1 .. oksayisi) with their headings, and
-- the closed list of values of each. Headings above oksayisi may be stale; readers ignore them.
CREATE TABLE ozel_kod (
  cinskod   VARCHAR(50) NOT NULL,
  oksayisi  INTEGER DEFAULT 0,
  ok1       VARCHAR(50),
  ok2       VARCHAR(50),
  ok3       VARCHAR(50),
  ok4       VARCHAR(50),
  ok5       VARCHAR(50),
  CONSTRAINT pk_ozel_kod PRIMARY KEY (cinskod),
  CONSTRAINT ck_ozel_kod_oksayisi CHECK (oksayisi BETWEEN 0 AND 5)
);

CREATE TABLE sss_pr_ozelkod (
  cinskod  VARCHAR(50) NOT NULL,
  okno     INTEGER     NOT NULL,
  deger    VARCHAR(50),
  CONSTRAINT ck_sss_pr_ozelkod_okno CHECK (okno BETWEEN 1 AND 5)
);
CREATE INDEX ix_sss_pr_ozelkod_cins ON sss_pr_ozelkod (cinskod, okno);
