import java.util.*;

/* ArrayList, LinkedList, Vector, Stack and ArrayDeque: edits, subList, list iterators, fail-fast iteration. */
public class Lists {
    static void show(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void show(String label, boolean value) {
        System.out.println(label + ": " + value);
    }

    static void expect(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    static void exercise(final List<Integer> list) {
        String name = list.getClass().getName();
        System.out.println("== " + name);
        for (int i = 0; i < 10; i++) {
            list.add(i * 3);
        }
        list.add(0, -1);
        list.add(5, 100);
        list.add(list.size(), 99);
        show("after adds", list);
        show("size", list.size());
        show("get(5)", list.get(5));
        show("set(1)", list.set(1, 7));
        show("remove(0)", list.remove(0));
        show("remove(Integer 100)", list.remove(Integer.valueOf(100)));
        show("remove(Integer 1000)", list.remove(Integer.valueOf(1000)));
        list.add(null);
        list.add(7);
        show("with null", list);
        show("indexOf(7)", list.indexOf(7));
        show("lastIndexOf(7)", list.lastIndexOf(7));
        show("indexOf(null)", list.indexOf(null));
        show("contains(27)", list.contains(27));
        show("contains(28)", list.contains(28));
        list.remove(null);
        list.addAll(2, Arrays.asList(40, 41, 42));
        show("addAll at 2", list);

        List<Integer> sub = list.subList(2, 6);
        show("subList(2,6)", sub);
        sub.set(0, -40);
        sub.remove(1);
        sub.add(77);
        show("sub after edits", sub);
        show("list after sub edits", list);
        sub.clear();
        show("list after sub.clear", list);
        show("sub size", sub.size());
        final List<Integer> subsub = list.subList(1, 6).subList(1, 3);
        show("subList of subList", subsub);
        subsub.add(0, 555);
        show("list after nested add", list);
        list.add(1);
        expect("stale subList", new Runnable() {
            public void run() {
                subsub.size();
            }
        });
        expect("subList(3,2)", new Runnable() {
            public void run() {
                list.subList(3, 2);
            }
        });
        expect("get(size)", new Runnable() {
            public void run() {
                list.get(list.size());
            }
        });
        expect("add(-1, x)", new Runnable() {
            public void run() {
                list.add(-1, 5);
            }
        });

        // iterator removal: drop the odd values
        for (Iterator<Integer> it = list.iterator(); it.hasNext();) {
            if (it.next() % 2 != 0) {
                it.remove();
            }
        }
        show("evens", list);
        list.addAll(Arrays.asList(0, 6, 30, 36));
        expect("remove twice", new Runnable() {
            public void run() {
                Iterator<Integer> it = list.iterator();
                it.next();
                it.remove();
                it.remove();
            }
        });
        expect("remove before next", new Runnable() {
            public void run() {
                list.iterator().remove();
            }
        });
        expect("add during for-each", new Runnable() {
            public void run() {
                for (Integer i : list) {
                    if (i == 6) {
                        list.add(1);
                    }
                }
            }
        });
        expect("next past end", new Runnable() {
            public void run() {
                Iterator<Integer> it = list.iterator();
                while (true) {
                    it.next();
                }
            }
        });
        show("after failed for-each", list);

        // list iterator both ways, with set and add
        ListIterator<Integer> li = list.listIterator(list.size());
        StringBuilder back = new StringBuilder();
        while (li.hasPrevious()) {
            int index = li.previousIndex();
            int value = li.previous();
            back.append(index).append('=').append(value).append(' ');
            if (value == 6) {
                li.set(66);
            }
            if (value == 0) {
                li.add(-5);
                li.previous();
            }
        }
        show("backwards", back.toString().trim());
        show("after list iterator", list);

        List<Integer> copy = new ArrayList<Integer>(list);
        show("equals copy", list.equals(copy));
        show("hash equal", list.hashCode() == copy.hashCode());
        show("hashCode", list.hashCode());
        copy.add(1);
        show("equals longer", list.equals(copy));
        show("toArray", Arrays.toString(list.toArray()));
        Integer[] into = list.toArray(new Integer[list.size() + 2]);
        show("toArray(bigger)", Arrays.toString(into));
        list.retainAll(Arrays.asList(66, 12, 18, 5000));
        show("retainAll", list);
        list.removeAll(Arrays.asList(12));
        show("removeAll", list);
        list.clear();
        show("cleared", list + " " + list.isEmpty());
    }

    public static void main(String[] args) {
        exercise(new ArrayList<Integer>());
        exercise(new LinkedList<Integer>());
        exercise(new Vector<Integer>());

        System.out.println("== LinkedList as deque");
        LinkedList<String> deque = new LinkedList<String>();
        deque.addFirst("b");
        deque.addFirst("a");
        deque.addLast("c");
        deque.push("z");
        deque.offer("d");
        show("deque", deque);
        show("pop", deque.pop());
        show("pollLast", deque.pollLast());
        show("peekFirst/peekLast", deque.peekFirst() + "/" + deque.peekLast());
        deque.add("a");
        show("removeLastOccurrence(a)", deque.removeLastOccurrence("a"));
        show("deque", deque);
        StringBuilder down = new StringBuilder();
        for (Iterator<String> it = deque.descendingIterator(); it.hasNext();) {
            down.append(it.next());
        }
        show("descending", down);
        while (deque.poll() != null) {
        }
        show("poll empty", deque.poll() + " " + deque.peek());
        expect("getFirst on empty", new Runnable() {
            public void run() {
                new LinkedList<String>().getFirst();
            }
        });

        System.out.println("== ArrayDeque");
        ArrayDeque<Integer> ad = new ArrayDeque<Integer>(2);
        for (int i = 0; i < 20; i++) {
            if (i % 3 == 0) {
                ad.addFirst(i);
            } else {
                ad.addLast(i);
            }
        }
        show("deque", ad);
        show("size", ad.size());
        show("first/last", ad.getFirst() + "/" + ad.getLast());
        show("pollFirst/pollLast", ad.pollFirst() + "/" + ad.pollLast());
        show("removeFirstOccurrence(9)", ad.removeFirstOccurrence(9));
        show("removeLastOccurrence(7)", ad.removeLastOccurrence(7));
        for (Iterator<Integer> it = ad.iterator(); it.hasNext();) {
            if (it.next() % 2 == 0) {
                it.remove();
            }
        }
        show("odds", ad);
        StringBuilder rev = new StringBuilder();
        for (Iterator<Integer> it = ad.descendingIterator(); it.hasNext();) {
            int v = it.next();
            rev.append(v).append(' ');
            if (v == 5) {
                it.remove();
            }
        }
        show("descending", rev.toString().trim());
        show("after descending remove", ad);
        final ArrayDeque<Integer> adRef = ad;
        expect("addLast(null)", new Runnable() {
            public void run() {
                adRef.addLast(null);
            }
        });
        ad.clear();
        show("empty", ad.pollFirst() + " " + ad.peekLast() + " " + ad.isEmpty());

        System.out.println("== Stack");
        Stack<String> stack = new Stack<String>();
        stack.push("x");
        stack.push("y");
        stack.push("z");
        stack.push("y");
        show("stack", stack);
        show("search(y)/search(x)/search(q)", stack.search("y") + "/" + stack.search("x") + "/" + stack.search("q"));
        show("pop/peek", stack.pop() + "/" + stack.peek());
        while (!stack.empty()) {
            stack.pop();
        }
        final Stack<String> stackRef = stack;
        expect("pop empty", new Runnable() {
            public void run() {
                stackRef.pop();
            }
        });
        Vector<String> v = new Vector<String>(3, 2);
        for (int i = 0; i < 6; i++) {
            v.addElement("v" + i);
        }
        show("capacity", v.capacity());
        v.insertElementAt("first", 0);
        v.removeElementAt(3);
        show("vector", v + " first=" + v.firstElement() + " last=" + v.lastElement());
        StringBuilder en = new StringBuilder();
        for (Enumeration<String> e = v.elements(); e.hasMoreElements();) {
            en.append(e.nextElement()).append(',');
        }
        show("elements", en);
        v.setSize(3);
        show("setSize(3)", v);
    }
}
