-- The demo company's identity: its period (the year its database was made for) and an
-- address, so the main window reads "talvo v4 DEMO-<year>" from the first start.
UPDATE firma SET
  firmadonem = COALESCE(NULLIF(TRIM(firmadonem), ''), CAST(EXTRACT(YEAR FROM CURRENT_DATE) AS VARCHAR(4))),
  firmaadres1 = COALESCE(NULLIF(TRIM(firmaadres1), ''), 'Atatürk Cad. No: 12'),
  firmasemt = COALESCE(NULLIF(TRIM(firmasemt), ''), 'Merter'),
  firmail = COALESCE(NULLIF(TRIM(firmail), ''), 'İSTANBUL'),
  firmatelno = COALESCE(NULLIF(TRIM(firmatelno), ''), '0212 555 01 02'),
  firmavergidairesi = COALESCE(NULLIF(TRIM(firmavergidairesi), ''), 'Merter'),
  firmavergino = COALESCE(NULLIF(TRIM(firmavergino), ''), '1234567890')
WHERE firmaadi = 'DEMO';
