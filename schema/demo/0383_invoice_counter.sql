-- The demo's invoices and waybills written so far keep the invoice counter at or above their
-- highest system number, so the next invoice of the screens never meets one of them.
UPDATE referanslar SET referans = (SELECT MAX(sistemno) FROM om_hr_basfatura)
  WHERE tabloadi = 'FaturaSistemNo' AND referans < (SELECT COALESCE(MAX(sistemno), 0) FROM om_hr_basfatura);
