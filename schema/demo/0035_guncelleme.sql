-- Demo change script: a statement waiting for the company databases it is carried to.
UPDATE OR INSERT INTO vt_update (id, eylem, tarih, text)
  VALUES (1, 'UPDATE', '2026-01-05 09:30:00',
          'UPDATE sispar2 SET veri = ''DEMO'' WHERE nitelik = ''FIRMAADI''') MATCHING (id);
