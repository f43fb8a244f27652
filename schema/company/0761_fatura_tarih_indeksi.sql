-- The invoice list and the reports of a period filter invoices by date alone.
CREATE INDEX ix_om_hr_basfatura_tarih ON om_hr_basfatura (tarih);
