-- The store terminal on the demo company: a walk-in customer of the store, the default
-- customer of the terminal's new slips (today's rates come with the demo itself).
UPDATE OR INSERT INTO om_kr_mskart (kebir, kartno, unvan, mstip, il, ulke, defaultpb, aktif, syskullanici, systarih)
  VALUES ('120', '0900', 'Mağaza Perakende Müşterisi', 'PER', 'İstanbul', 'Türkiye', 'TL', 1, 'Talvo', CURRENT_DATE)
  MATCHING (kebir, kartno);
UPDATE sispar2 SET veri = 'M0900' WHERE nitelik = 'VARSAYILANMUSTERI' AND COALESCE(veri, '') = '';
