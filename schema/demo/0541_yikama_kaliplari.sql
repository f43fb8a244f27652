-- A washing-instruction template of the demo with empty categories: hand wash and line
-- drying only, each symbol in its own position (a blank keeps a category empty).

UPDATE OR INSERT INTO urt_kr_kalipyikamatal (kalipkod, unvan, cinskod, simge, systarih, syssaat, syskullanici)
  VALUES ('YT-03', 'Triko elde yıkama, telde kurutma', 'GOMLEK', 'd *   0', CURRENT_DATE - 12, '14:30:00', 'Talvo')
  MATCHING (kalipkod);
