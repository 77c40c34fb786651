import java.io.BufferedReader;
import java.io.FileReader;
import java.io.IOException;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/*
 * A CSV report as people write one: a BufferedReader over a file, quoted fields with commas
 * and doubled quotes, a header line, comments and blank lines skipped, bad rows reported with
 * their line numbers; totals by region and by product and a quarter pivot, formatted through
 * a PrintWriter's printf into a StringWriter.
 */
public class CsvReport {
    static final class Sale {
        final String region;
        final String product;
        final String quarter;
        final int units;
        final double price;

        Sale(String region, String product, String quarter, int units, double price) {
            this.region = region;
            this.product = product;
            this.quarter = quarter;
            this.units = units;
            this.price = price;
        }

        double amount() {
            return units * price;
        }
    }

    /** Splits one line into fields: commas outside quotes separate, "" inside quotes is a quote. */
    static List<String> fields(String line) {
        List<String> out = new ArrayList<String>();
        StringBuilder field = new StringBuilder();
        boolean quoted = false;
        for (int i = 0; i < line.length(); i++) {
            char c = line.charAt(i);
            if (quoted) {
                if (c == '"' && i + 1 < line.length() && line.charAt(i + 1) == '"') {
                    field.append('"');
                    i++;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    field.append(c);
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                out.add(field.toString());
                field.setLength(0);
            } else {
                field.append(c);
            }
        }
        out.add(field.toString());
        return out;
    }

    public static void main(String[] args) throws IOException {
        String path = args.length > 0 ? args[0] : "sales.csv";
        List<Sale> sales = new ArrayList<Sale>();
        List<String> problems = new ArrayList<String>();
        BufferedReader in = new BufferedReader(new FileReader(path));
        String[] header = null;
        int number = 0;
        try {
            for (String line; (line = in.readLine()) != null;) {
                number++;
                if (line.trim().length() == 0 || line.startsWith("#")) {
                    continue;
                }
                List<String> f = fields(line);
                if (header == null) {
                    header = f.toArray(new String[f.size()]);
                    continue;
                }
                if (f.size() != header.length) {
                    problems.add(String.format("line %d: %d fields, expected %d", number, f.size(), header.length));
                    continue;
                }
                try {
                    int units = Integer.parseInt(f.get(3).trim());
                    if (units < 0) {
                        throw new IllegalArgumentException("negative units " + units);
                    }
                    sales.add(new Sale(f.get(0), f.get(1), f.get(2), units, Double.parseDouble(f.get(4))));
                } catch (NumberFormatException e) {
                    problems.add("line " + number + ": not a number: " + f.get(3));
                } catch (IllegalArgumentException e) {
                    problems.add("line " + number + ": " + e.getMessage());
                }
            }
        } finally {
            in.close();
        }

        StringWriter text = new StringWriter();
        PrintWriter out = new PrintWriter(text);
        out.printf("columns: %s%n", java.util.Arrays.toString(header));
        out.printf("%d sales, %d rejected%n", sales.size(), problems.size());
        for (String p : problems) {
            out.println("  " + p);
        }

        TreeMap<String, double[]> byRegion = new TreeMap<String, double[]>();
        Map<String, Integer> unitsByProduct = new LinkedHashMap<String, Integer>();
        TreeMap<String, TreeMap<String, Double>> pivot = new TreeMap<String, TreeMap<String, Double>>();
        List<String> quarters = new ArrayList<String>();
        double grand = 0;
        for (Sale s : sales) {
            double[] totals = byRegion.get(s.region);
            if (totals == null) {
                totals = new double[2];
                byRegion.put(s.region, totals);
            }
            totals[0] += s.units;
            totals[1] += s.amount();
            Integer u = unitsByProduct.get(s.product);
            unitsByProduct.put(s.product, u == null ? s.units : u + s.units);
            TreeMap<String, Double> row = pivot.get(s.region);
            if (row == null) {
                row = new TreeMap<String, Double>();
                pivot.put(s.region, row);
            }
            Double cell = row.get(s.quarter);
            row.put(s.quarter, cell == null ? s.amount() : cell + s.amount());
            if (!quarters.contains(s.quarter)) {
                quarters.add(s.quarter);
            }
            grand += s.amount();
        }
        Collections.sort(quarters);

        out.println();
        out.printf("%-12s|%8s|%12s|%7s%n", "region", "units", "amount", "share");
        out.println("------------+--------+------------+-------");
        for (Map.Entry<String, double[]> e : byRegion.entrySet()) {
            double[] t = e.getValue();
            out.printf("%-12s|%,8d|%,12.2f|%6.1f%%%n", e.getKey(), (long) t[0], t[1], 100 * t[1] / grand);
        }
        out.printf("%-12s|%8s|%,12.2f|%n", "total", "", grand);

        out.println();
        out.println("units by product, in order of first sale:");
        for (Map.Entry<String, Integer> e : unitsByProduct.entrySet()) {
            out.format("  %-14s %5d %s%n", e.getKey(), e.getValue(), bar(e.getValue(), 25));
        }

        out.println();
        out.printf("%-12s", "pivot");
        for (String q : quarters) {
            out.printf(" %10s", q);
        }
        out.println();
        for (Map.Entry<String, TreeMap<String, Double>> e : pivot.entrySet()) {
            out.printf("%-12s", e.getKey());
            for (String q : quarters) {
                Double v = e.getValue().get(q);
                out.printf(" %10s", v == null ? "-" : String.format("%.2f", v));
            }
            out.println();
        }
        Sale best = Collections.max(sales, new java.util.Comparator<Sale>() {
            public int compare(Sale a, Sale b) {
                return Double.compare(a.amount(), b.amount());
            }
        });
        out.printf("%nlargest sale: %s %s in %s, %d at %.2f = %.2f%n", best.region, best.product, best.quarter,
                best.units, best.price, best.amount());
        out.close();
        System.out.print(text);
    }

    static String bar(int value, int per) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < (value + per - 1) / per; i++) {
            b.append('#');
        }
        return b.toString();
    }
}
