-- The order and offer tracking reads lines by their header's date, and the purchase offer
-- list asks whether a purchase order line took an offer line over.
CREATE INDEX ix_bassatissiparis_tarih ON sss_hr_bassatissiparis (tarih);
CREATE INDEX ix_bassatinalmasip_tarih ON sss_hr_bassatinalmasiparis (tarih);
CREATE INDEX ix_bassatisteklif_tarih ON sss_hr_bassatisteklif (tarih);
CREATE INDEX ix_bassatinalmateklif_tarih ON sss_hr_bassatinalmateklif (tarih);
CREATE INDEX ix_detsatinalmasip_tek ON sss_hr_detsatinalmasiparis (tekhno, teksno);
