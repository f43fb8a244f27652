-- The invoice list reads in the order of the invoice number or the account as the index
-- walks it, which is the list's own order only for plain values (digits, capitals, - . /).
-- These find the other ones at once, so such a list is sorted as a whole instead.
CREATE INDEX ix_basfatura_faturano_ozel ON om_hr_basfatura COMPUTED BY (iif(faturano similar to '[-./0-9A-Z]+', 0, 1));
CREATE INDEX ix_basfatura_carino_ozel ON om_hr_basfatura COMPUTED BY (iif(carino similar to '[-./0-9A-Z]+', 0, 1));
