-- Cheques of the demo customer for the maturity report: two received cheques not yet due,
-- one returned to the customer and one already due.

UPDATE OR INSERT INTO om_hr_bascek (bordrono, cektip, tarih, geldigikartno, parabirimi, drm, silindi)
  VALUES (9101, 0, CURRENT_DATE - 20, 'M0001', 'TL', '1', 0) MATCHING (bordrono);
UPDATE OR INSERT INTO om_hr_bascek (bordrono, cektip, tarih, geldigikartno, parabirimi, drm, silindi)
  VALUES (9102, 0, CURRENT_DATE - 10, 'M0001', 'USD', '1', 0) MATCHING (bordrono);
UPDATE OR INSERT INTO om_hr_bascek (bordrono, cektip, tarih, gittigikartno, parabirimi, drm, silindi)
  VALUES (9103, 8, CURRENT_DATE - 2, 'M0001', 'TL', '1', 0) MATCHING (bordrono);

UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, sonbordrono, belgeno, cekno, vade, tutar, kesideci, sondurum)
  VALUES ('{00009101-0000-0000-0000-000000000000}', 9101, 1, 9101, '1', 'A-204511', CURRENT_DATE + 25, 45000, 'MODA BUTİK LTD. ŞTİ.', 1) MATCHING (bordrono, sirano);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, sonbordrono, belgeno, cekno, vade, tutar, kesideci, sondurum)
  VALUES ('{00009101-0000-0000-0000-000000000000}', 9101, 2, 9101, '2', 'A-204512', CURRENT_DATE - 3, 30000, 'MODA BUTİK LTD. ŞTİ.', 1) MATCHING (bordrono, sirano);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, sonbordrono, belgeno, cekno, vade, tutar, kesideci, sondurum)
  VALUES ('{00009102-0000-0000-0000-000000000000}', 9102, 1, 9102, '1', 'D-88120', CURRENT_DATE + 40, 2500, 'Can Demir', 1) MATCHING (bordrono, sirano);
UPDATE OR INSERT INTO om_hr_detcekgiris (id, bordrono, sirano, sonbordrono, belgeno, cekno, vade, tutar, kesideci, sondurum)
  VALUES ('{00009103-0000-0000-0000-000000000000}', 9103, 1, 9103, '1', 'A-199870', CURRENT_DATE + 12, 12000, 'MODA BUTİK LTD. ŞTİ.', 1) MATCHING (bordrono, sirano);
