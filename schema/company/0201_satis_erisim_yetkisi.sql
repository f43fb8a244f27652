-- The special right that shows a sales despatch's access log.
UPDATE OR INSERT INTO formlar (formno, formunvan, tip) VALUES (57, 'Satış Erişim Kaydı', 'SISTEM') MATCHING (formno);
