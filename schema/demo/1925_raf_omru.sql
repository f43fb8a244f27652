-- Shelf lives for the shelf-life report: the shirts and the chinos keep 180 and 120 days on
-- the model card and on each of its stock cards, so their entries and despatches in the
-- demo's warehouses show how long the goods stay. A shelf life someone set stays.
UPDATE sss_kr_modelkart SET rafomru = 180 WHERE modelkod = 'GM001' AND COALESCE(rafomru, 0) = 0;
UPDATE sss_kr_modelkart SET rafomru = 120 WHERE modelkod = 'PN001' AND COALESCE(rafomru, 0) = 0;
UPDATE sss_kr_stokkart SET rafomru = 180 WHERE modelkod = 'GM001' AND COALESCE(rafomru, 0) = 0;
UPDATE sss_kr_stokkart SET rafomru = 120 WHERE modelkod = 'PN001' AND COALESCE(rafomru, 0) = 0;
