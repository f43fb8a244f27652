-- The customer card's few sample towns give way to the full district list of the company
-- scripts (ids from 1000 on), so no province lists a district twice.
DELETE FROM town WHERE id < 1000;
