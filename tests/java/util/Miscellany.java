import java.util.*;

/* Currency, UUID, Timer and TimerTask, Observable, EventListenerProxy, and the Collections
 * methods that wrap: checked views, newSetFromMap, asLifoQueue, reverseOrder. */
public class Miscellany {
    static class Watcher implements Observer {
        final String name;
        final List<String> seen;

        Watcher(String name, List<String> seen) {
            this.name = name;
            this.seen = seen;
        }

        public void update(Observable o, Object arg) {
            seen.add(name + ":" + arg);
        }
    }

    static class Subject extends Observable {
        void change(Object arg) {
            setChanged();
            notifyObservers(arg);
        }
    }

    static class Proxy extends EventListenerProxy {
        Proxy(EventListener l) {
            super(l);
        }
    }

    public static void main(String[] args) throws Exception {
        String[] codes = {"USD", "EUR", "GBP", "JPY", "CHF", "KWD", "CLF", "XAU"};
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.UK, Locale.JAPAN, new Locale("de", "CH"), Locale.ROOT};
        for (String code : codes) {
            Currency c = Currency.getInstance(code);
            StringBuilder line = new StringBuilder(c + " " + c.getCurrencyCode() + " " + c.getDefaultFractionDigits());
            for (Locale l : locales) {
                line.append(' ').append(c.getSymbol(l));
            }
            System.out.println(line + " " + (c == Currency.getInstance(code)) + " " + c.getSymbol());
        }
        for (String country : new String[] {"US", "DE", "JP", "AQ", "PS", "HR", "IN", "CH", "BR", "XK"}) {
            System.out.println(country + " " + Currency.getInstance(new Locale("en", country)));
        }
        for (String bad : new String[] {"usd", "ABC", "US", ""}) {
            try {
                Currency.getInstance(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("getInstance(" + bad + "): IllegalArgumentException");
            }
        }
        for (Locale bad : new Locale[] {Locale.ENGLISH, new Locale("en", "ZZ")}) {
            try {
                Currency.getInstance(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("getInstance(" + bad + "): IllegalArgumentException");
            }
        }

        UUID fixed = new UUID(0x123456789abcdef0L, 0xfedcba9876543210L);
        System.out.println(fixed + " " + fixed.version() + " " + fixed.variant() + " " + fixed.hashCode() + " "
                + UUID.fromString(fixed.toString()).equals(fixed));
        UUID time = UUID.fromString("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
        System.out.println(time.version() + " " + time.variant() + " " + time.timestamp() + " " + time.clockSequence()
                + " " + time.node() + " " + time.getMostSignificantBits() + " " + time.getLeastSignificantBits());
        UUID named = UUID.nameUUIDFromBytes("www.example.com".getBytes("UTF-8"));
        System.out.println(named + " " + named.version() + " " + UUID.nameUUIDFromBytes(new byte[0]));
        UUID random = UUID.randomUUID();
        System.out.println(random.version() + " " + random.variant() + " " + random.toString().length() + " "
                + random.equals(UUID.randomUUID()));
        System.out.println(UUID.fromString("1-2-3-4-5") + " " + fixed.compareTo(time) + " " + time.compareTo(fixed) + " "
                + fixed.compareTo(fixed));
        for (String bad : new String[] {"1-2-3-4", "x-2-3-4-5"}) {
            try {
                UUID.fromString(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("fromString(" + bad + "): " + e.getClass().getName());
            }
        }
        try {
            fixed.timestamp();
        } catch (UnsupportedOperationException e) {
            System.out.println("timestamp of version 1 only: " + e.getMessage());
        }

        final List<String> ran = Collections.synchronizedList(new ArrayList<String>());
        Timer timer = new Timer("worker", true);
        TimerTask once = new TimerTask() {
            public void run() {
                ran.add("once");
            }
        };
        final int[] count = {0};
        TimerTask repeat = new TimerTask() {
            public void run() {
                synchronized (count) {
                    count[0]++;
                    if (count[0] == 3) {
                        cancel();
                        count.notifyAll();
                    }
                }
            }
        };
        TimerTask never = new TimerTask() {
            public void run() {
                ran.add("never");
            }
        };
        timer.schedule(once, 10);
        timer.scheduleAtFixedRate(repeat, 0, 5);
        timer.schedule(never, 600000);
        System.out.println("cancel pending: " + never.cancel() + " again: " + never.cancel());
        synchronized (count) {
            long deadline = System.currentTimeMillis() + 60000;
            while (count[0] < 3 && System.currentTimeMillis() < deadline) {
                count.wait(1000);
            }
        }
        long deadline = System.currentTimeMillis() + 60000;
        while (ran.isEmpty() && System.currentTimeMillis() < deadline) {
            Thread.sleep(10);
        }
        System.out.println("ran " + ran + " repeats " + count[0]);
        Timer idle = new Timer(true);
        TimerTask later = new TimerTask() {
            public void run() {
            }
        };
        TimerTask latest = new TimerTask() {
            public void run() {
            }
        };
        idle.schedule(later, 600000);
        idle.schedule(latest, 700000);
        latest.cancel();
        System.out.println("purged " + idle.purge() + " " + idle.purge());
        idle.cancel();
        for (Object[] bad : new Object[][] {{once, 0L}, {never, 0L}, {new TimerTask() {
            public void run() {
            }
        }, -1L}}) {
            try {
                timer.schedule((TimerTask) bad[0], (Long) bad[1]);
            } catch (RuntimeException e) {
                System.out.println(e.getClass().getName() + ": " + e.getMessage());
            }
        }
        try {
            timer.schedule(new TimerTask() {
                public void run() {
                }
            }, 1, 0);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        timer.cancel();
        try {
            timer.schedule(new TimerTask() {
                public void run() {
                }
            }, 1);
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }

        List<String> seen = new ArrayList<String>();
        Subject subject = new Subject();
        Watcher first = new Watcher("first", seen);
        subject.addObserver(first);
        subject.addObserver(new Watcher("second", seen));
        subject.addObserver(first);
        subject.notifyObservers("unchanged");
        subject.change("one");
        subject.deleteObserver(first);
        subject.change("two");
        System.out.println(seen + " " + subject.countObservers() + " " + subject.hasChanged());
        subject.deleteObservers();
        System.out.println(subject.countObservers());
        try {
            subject.addObserver(null);
        } catch (NullPointerException e) {
            System.out.println("addObserver(null): NullPointerException");
        }
        EventListener listener = new EventListener() {
        };
        System.out.println(new Proxy(listener).getListener() == listener);

        List<String> checked = Collections.checkedList(new ArrayList<String>(), String.class);
        checked.add("ok");
        try {
            ((List) checked).add(Integer.valueOf(1));
        } catch (ClassCastException e) {
            System.out.println(e.getMessage());
        }
        Map<String, Integer> checkedMap = Collections.checkedMap(new TreeMap<String, Integer>(), String.class,
                Integer.class);
        checkedMap.put("a", 1);
        try {
            ((Map) checkedMap).put("b", "x");
        } catch (ClassCastException e) {
            System.out.println(e.getMessage());
        }
        try {
            ((Map.Entry) checkedMap.entrySet().iterator().next()).setValue("y");
        } catch (ClassCastException e) {
            System.out.println("setValue: " + e.getMessage());
        }
        try {
            ((Collection) Collections.checkedSet(new HashSet<String>(), String.class)).addAll(Arrays.asList("a", 2));
        } catch (ClassCastException e) {
            System.out.println("addAll: ClassCastException");
        }
        Set<String> fromMap = Collections.newSetFromMap(new LinkedHashMap<String, Boolean>());
        fromMap.add("x");
        fromMap.add("y");
        fromMap.add("x");
        System.out.println(fromMap + " " + fromMap.contains("y") + " " + fromMap.remove("x") + " " + fromMap);
        try {
            Collections.newSetFromMap(Collections.singletonMap("k", Boolean.TRUE));
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        Queue<Integer> lifo = Collections.asLifoQueue(new ArrayDeque<Integer>());
        lifo.add(1);
        lifo.offer(2);
        lifo.add(3);
        System.out.println(lifo + " " + lifo.peek() + " " + lifo.poll() + " " + lifo.remove() + " " + lifo);
        List<String> words = new ArrayList<String>(Arrays.asList("b", "C", "a"));
        Collections.sort(words, Collections.reverseOrder());
        System.out.print(words + " ");
        Comparator<String> byLength = new Comparator<String>() {
            public int compare(String x, String y) {
                return x.length() - y.length();
            }
        };
        words = new ArrayList<String>(Arrays.asList("aa", "b", "ccc"));
        Collections.sort(words, Collections.reverseOrder(byLength));
        System.out.println(words + " " + Collections.reverseOrder(byLength).equals(Collections.reverseOrder(byLength))
                + " " + (Collections.reverseOrder(null) == Collections.reverseOrder()));
        Hashtable<String, Integer> copy = new Hashtable<String, Integer>(Collections.singletonMap("k", 9));
        System.out.println(copy + " " + copy.get("k"));
    }
}
