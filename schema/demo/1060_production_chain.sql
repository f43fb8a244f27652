-- The autumn sweater's packing-station movement takes its 30 pieces from the production order
-- line, as every station movement does; with the 12 the receipt took from the order line
-- directly, the order line has 42 of its 50 pieces started.
UPDATE tek_hr_deturetimemri SET miktar = 50, bmiktar = 42
  WHERE uretimemrino = 9001 AND sirano = 1 AND miktar = 40 AND bmiktar = 12;
UPDATE tek_hr_detistasyonhareket SET okaynakhareketno = 'U-00009001-0001'
  WHERE hareketno = 9001 AND sirano = 1 AND COALESCE(okaynakhareketno, '') = '';
