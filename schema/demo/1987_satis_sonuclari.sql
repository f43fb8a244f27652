-- The sales results: the demo despatches carry their customer's country as the country list
-- names it, so the continents and countries have figures.
UPDATE sss_hr_bassevk bs
  SET ulke = (SELECT FIRST 1 uk.unvan FROM om_kr_mskart m
              JOIN sss_kr_ulketanim uk ON uk.adi = m.ulke OR uk.unvan = m.ulke
              WHERE m.kebir = '120' AND 'M' || m.kartno = bs.carino
              ORDER BY uk.id)
  WHERE bs.ulke IS NULL;
