-- Change requests: a user asks for a one-document exception to change (islem 1) or delete
-- (islem 2) a stored document; an approver answers (onay 1 approved, 2 refused, empty or
-- 0 no answer). The number comes from the counter "IstekNo".

CREATE TABLE istek (
  id            INTEGER      NOT NULL,
  kullaniciadi  VARCHAR(50)  NOT NULL,
  tarih         DATE,
  saat          TIME,
  tabloadi      VARCHAR(50),
  hareketno     BIGINT,
  islem         INTEGER,
  aciklama      VARCHAR(250),
  onay          INTEGER,
  CONSTRAINT pk_istek PRIMARY KEY (id)
);

-- the lists read a range of days; the document forms ask for one user's document
CREATE INDEX ix_istek_tarih ON istek (tarih);
CREATE INDEX ix_istek_belge ON istek (kullaniciadi, tabloadi, hareketno);
