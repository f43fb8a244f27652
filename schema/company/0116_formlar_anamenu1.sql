-- Numbers of the second main-menu layout that the rights list did not hold yet, so a
-- user's save keeps their rights rows.

INSERT INTO formlar (formno, formunvan, tip) VALUES (151600, 'Model/Stok Düzeltmeleri', 'MENU');
INSERT INTO formlar (formno, formunvan, tip) VALUES (196000, 'İstatistikler', 'RAPOR');
INSERT INTO formlar (formno, formunvan, tip) VALUES (250100, 'Yevmiyelendir', 'MENU');
INSERT INTO formlar (formno, formunvan, tip) VALUES (250200, 'Yevmiye Çöz', 'MENU');
INSERT INTO formlar (formno, formunvan, tip) VALUES (250300, 'Muhasebe Entegrasyonu', 'MENU');
INSERT INTO formlar (formno, formunvan, tip) VALUES (250400, 'Muhasebe Raporları', 'MENU');
INSERT INTO formlar (formno, formunvan, tip) VALUES (250410, 'Yevmiye', 'RAPOR');
INSERT INTO formlar (formno, formunvan, tip) VALUES (263000, 'Perakende İade', 'MENU');
