-- Washing-instruction templates of the demo kinds for the washing labels: one symbol per
-- category (washing, bleaching, drying, wringing, ironing, dry cleaning) and the closing 0.
-- The label templates themselves are Rapor/Barkod/BarkodEtiket.trp and
-- Rapor/Yikama/YikamaEtiket.trp of the program folder.

UPDATE OR INSERT INTO urt_kr_kalipyikamatal (kalipkod, unvan, cinskod, simge, systarih, syssaat, syskullanici)
  VALUES ('YT-01', 'Gömlek 40° hassas yıkama', 'GOMLEK', 'bz,>!B0', CURRENT_DATE - 30, '10:00:00', 'Talvo')
  MATCHING (kalipkod);
UPDATE OR INSERT INTO urt_kr_kalipyikamatal (kalipkod, unvan, cinskod, simge, systarih, syssaat, syskullanici)
  VALUES ('YT-02', 'Pantolon 30° yıkama, ters ütü', 'PANTOLON', 'ay*>&A0', CURRENT_DATE - 25, '10:00:00', 'Talvo')
  MATCHING (kalipkod);

UPDATE sss_kr_stokkart SET yikamatalimati = 'YT-01' WHERE modelkod = 'GM001' AND COALESCE(yikamatalimati, '') = '';
UPDATE sss_kr_stokkart SET yikamatalimati = 'YT-02' WHERE modelkod = 'PN001' AND COALESCE(yikamatalimati, '') = '';
UPDATE sss_kr_modelkart SET yikamatalimati = 'YT-02', mmohammadde = '%98 Pamuk %2 Elastan',
    mmohammaddeeng = '98% Cotton 2% Elastane'
  WHERE modelkod = 'PN001' AND COALESCE(yikamatalimati, '') = '';
