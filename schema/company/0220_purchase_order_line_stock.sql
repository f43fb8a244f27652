-- The receipts' order check looks for an order line by order number and stock code.
CREATE INDEX ix_detsatinalmasip_nostok ON sss_hr_detsatinalmasiparis (hareketno, stokkod);
