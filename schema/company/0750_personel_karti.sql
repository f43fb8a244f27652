-- The personnel card's own columns, its two choice lists and the plan header's totals.
-- The tables themselves may come from the journal voucher's script (only a few columns).

ALTER TABLE om_kr_personel
  ADD kayittarihi   DATE,
  ADD cinsiyet      VARCHAR(10),
  ADD dogumyer      VARCHAR(100),
  ADD dogumtarih    DATE,
  ADD medenihal     VARCHAR(10),
  ADD evliliktarih  DATE,
  ADD evtel         VARCHAR(30),
  ADD evsemt        VARCHAR(100),
  ADD evsehir       VARCHAR(100),
  ADD evadres       VARCHAR(500),
  ADD cep1          VARCHAR(30),
  ADD cep2          VARCHAR(30),
  ADD sysuser       VARCHAR(50),
  ADD sysdate       DATE,
  ADD systime       TIME,
  ADD sysupduser    VARCHAR(50),
  ADD sysupddate    DATE,
  ADD sysupdtime    TIME,
  ADD resimyolu     VARCHAR(260),
  ADD aciklama      VARCHAR(1000),
  ADD ssksicilno    VARCHAR(50),
  ADD tcno          VARCHAR(30),
  ADD cocuksayisi   VARCHAR(10),
  ADD karttipi      VARCHAR(100),
  ADD gorev         VARCHAR(100),
  ADD maas          DOUBLE PRECISION DEFAULT 0,
  ADD deluser       VARCHAR(50),
  ADD deldate       DATE,
  ADD deltime       TIME;

CREATE INDEX ix_om_kr_personel_silindi ON om_kr_personel (silindi, aktif);

CREATE TABLE om_kr_personelkarttipi (
  id     VARCHAR(20) NOT NULL,
  unvan  VARCHAR(100),
  CONSTRAINT pk_om_kr_personelkarttipi PRIMARY KEY (id));

CREATE TABLE om_kr_personelgorev (
  id     VARCHAR(20) NOT NULL,
  unvan  VARCHAR(100),
  CONSTRAINT pk_om_kr_personelgorev PRIMARY KEY (id));

ALTER TABLE om_hr_basplangorev
  ADD vade        INTEGER,
  ADD tutar       DOUBLE PRECISION DEFAULT 0,
  ADD sysuser     VARCHAR(50),
  ADD sysdate     DATE,
  ADD systime     TIME,
  ADD bitistarih  DATE;

CREATE INDEX ix_om_hr_basplangorev_kisi ON om_hr_basplangorev (personelid, tip, bitistarih);
CREATE INDEX ix_om_hr_detplangorev_hareketno ON om_hr_detplangorev (hareketno);
