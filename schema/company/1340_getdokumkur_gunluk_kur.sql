-- The report conversion factor reads rate type 4 as the movement reports know it: the
-- selling rate of the movement's date, like rate type 1. Everything else is unchanged: rate
-- of the source over rate of the target, the base currency at 1; 0 the movement's own rates,
-- 1 and 4 the selling rate of the movement's date, 2 that of the reference date, 3 the fixed
-- rate. No row when a rate it needs is missing or 0: a report must never convert with a
-- made-up factor.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE getdokumkur (
  kurtipi   INTEGER,
  kaynakpb  VARCHAR(5),
  hedefpb   VARCHAR(5),
  tarih     DATE,
  kur1      DOUBLE PRECISION,
  kur2      DOUBLE PRECISION,
  kur3      DOUBLE PRECISION,
  kur4      DOUBLE PRECISION,
  kur5      DOUBLE PRECISION,
  kur6      DOUBLE PRECISION,
  kur7      DOUBLE PRECISION,
  kur8      DOUBLE PRECISION,
  kur9      DOUBLE PRECISION,
  bugun     VARCHAR(20))
RETURNS (kur DOUBLE PRECISION)
AS
DECLARE VARIABLE i INTEGER;
DECLARE VARIABLE pb VARCHAR(5);
DECLARE VARIABLE sira INTEGER;
DECLARE VARIABLE sabit DOUBLE PRECISION;
DECLARE VARIABLE r DOUBLE PRECISION;
DECLARE VARIABLE rk DOUBLE PRECISION;
DECLARE VARIABLE rh DOUBLE PRECISION;
DECLARE VARIABLE gun DATE;
BEGIN
  -- the reference date comes as a date or as the text "dd.mm.yyyy"
  gun = CAST(bugun AS DATE);
  IF (kaynakpb = hedefpb) THEN
  BEGIN
    kur = 1;
    SUSPEND;
    EXIT;
  END
  i = 0;
  WHILE (i < 2) DO
  BEGIN
    pb = IIF(i = 0, kaynakpb, hedefpb);
    sira = NULL;
    sabit = NULL;
    r = NULL;
    SELECT sirano, sabitdeger FROM parabirimleri WHERE parabirimi = :pb INTO :sira, :sabit;
    IF (sira = 1) THEN
      r = 1;
    ELSE IF (kurtipi = 0) THEN
      r = DECODE(sira, 2, kur1, 3, kur2, 4, kur3, 5, kur4, 6, kur5, 7, kur6, 8, kur7, 9, kur8, 10, kur9);
    ELSE IF (kurtipi IN (1, 4)) THEN
      SELECT satiskur FROM kurlar WHERE tarih = :tarih AND parabirimi = :pb INTO :r;
    ELSE IF (kurtipi = 2) THEN
      SELECT satiskur FROM kurlar WHERE tarih = :gun AND parabirimi = :pb INTO :r;
    ELSE IF (kurtipi = 3) THEN
      r = sabit;
    IF (r IS NULL OR r = 0) THEN
      EXIT;
    IF (i = 0) THEN rk = r; ELSE rh = r;
    i = i + 1;
  END
  kur = rk / rh;
  SUSPEND;
END^

SET TERM ; ^
