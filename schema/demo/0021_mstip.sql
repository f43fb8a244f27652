-- Demo account card types: customers (120) and suppliers (320); "TOP" exists in both.
UPDATE OR INSERT INTO om_pr_mstip (kebir, mstip, unvan, aktif) VALUES ('120', 'TOP', 'TOPTANCI MÜŞTERİ', 1) MATCHING (kebir, mstip);
UPDATE OR INSERT INTO om_pr_mstip (kebir, mstip, unvan, aktif) VALUES ('120', 'PER', 'PERAKENDE MÜŞTERİ', 1) MATCHING (kebir, mstip);
UPDATE OR INSERT INTO om_pr_mstip (kebir, mstip, unvan, aktif) VALUES ('120', 'IHR', 'İHRACAT MÜŞTERİSİ', 1) MATCHING (kebir, mstip);
UPDATE OR INSERT INTO om_pr_mstip (kebir, mstip, unvan, aktif) VALUES ('320', 'TOP', 'TOPTAN SATICI', 1) MATCHING (kebir, mstip);
UPDATE OR INSERT INTO om_pr_mstip (kebir, mstip, unvan, aktif) VALUES ('320', 'KUM', 'KUMAŞ TEDARİKÇİSİ', 1) MATCHING (kebir, mstip);
UPDATE OR INSERT INTO om_pr_mstip (kebir, mstip, unvan, aktif) VALUES ('320', 'FSN', 'FASONCU', 1) MATCHING (kebir, mstip);
