/*
 * A security provider: a named set of services, kept both as the legacy properties
 * ("Type.Algorithm" -> class name, "Alg.Alias.Type.Alias" -> algorithm, "Type.Algorithm Attr"
 * -> value) and as Service objects. Lookups by type and algorithm ignore ASCII case. The
 * service table is rebuilt from the properties after any change to them.
 */
package java.security;

import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.Constructor;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

public abstract class Provider extends java.util.Properties {
    private static final long serialVersionUID = -4298000515446427739L;

    private final String name;
    private final double version;
    private final String info;

    // "TYPE.ALGORITHM" (upper case) -> service, aliases included; null after a change
    private transient Map<String, Service> lookup;
    // the services in the order they were first registered; null after a change
    private transient Set<Service> serviceSet;
    // services given through putService, kept across rebuilds
    private transient Map<String, Service> explicitServices;

    protected Provider(String name, double version, String info) {
        this.name = name;
        this.version = version;
        this.info = info;
        super.put("Provider.id name", String.valueOf(name));
        super.put("Provider.id version", String.valueOf(version));
        super.put("Provider.id info", String.valueOf(info));
        super.put("Provider.id className", getClass().getName());
    }

    public String getName() {
        return name;
    }

    public double getVersion() {
        return version;
    }

    public String getInfo() {
        return info;
    }

    public String toString() {
        return name + " version " + version;
    }

    public synchronized void clear() {
        super.clear();
        explicitServices = null;
        changed();
    }

    public synchronized void load(InputStream inStream) throws IOException {
        java.util.Properties loaded = new java.util.Properties();
        loaded.load(inStream);
        putAll(loaded);
    }

    public synchronized void putAll(Map<?, ?> t) {
        for (Map.Entry<?, ?> e : t.entrySet()) {
            super.put(e.getKey(), e.getValue());
        }
        changed();
    }

    public synchronized Set<Map.Entry<Object, Object>> entrySet() {
        return Collections.unmodifiableSet(super.entrySet());
    }

    public Set<Object> keySet() {
        return Collections.unmodifiableSet(super.keySet());
    }

    public java.util.Collection<Object> values() {
        return Collections.unmodifiableCollection(super.values());
    }

    public synchronized Object put(Object key, Object value) {
        Object old = super.put(key, value);
        changed();
        return old;
    }

    public synchronized Object remove(Object key) {
        Object old = super.remove(key);
        changed();
        return old;
    }

    public synchronized Object get(Object key) {
        return super.get(key);
    }

    public synchronized Service getService(String type, String algorithm) {
        if (type == null || algorithm == null) {
            throw new NullPointerException();
        }
        return table().get(upper(type) + "." + upper(algorithm));
    }

    public synchronized Set<Service> getServices() {
        table();
        return Collections.unmodifiableSet(serviceSet);
    }

    protected synchronized void putService(Service s) {
        if (s == null) {
            throw new NullPointerException();
        }
        if (s.getProvider() != this) {
            throw new IllegalArgumentException("service.getProvider() must match this Provider object");
        }
        String type = s.getType();
        String algorithm = s.getAlgorithm();
        removeLegacy(type, algorithm);
        if (explicitServices == null) {
            explicitServices = new LinkedHashMap<String, Service>();
        }
        explicitServices.put(upper(type) + "." + upper(algorithm), s);
        super.put(type + "." + algorithm, s.getClassName());
        for (String alias : s.aliases) {
            super.put("Alg.Alias." + type + "." + alias, algorithm);
        }
        for (Map.Entry<String, String> e : s.attributes.entrySet()) {
            super.put(type + "." + algorithm + " " + e.getKey(), e.getValue());
        }
        changed();
    }

    protected synchronized void removeService(Service s) {
        if (s == null) {
            throw new NullPointerException();
        }
        if (explicitServices != null) {
            explicitServices.remove(upper(s.getType()) + "." + upper(s.getAlgorithm()));
        }
        removeLegacy(s.getType(), s.getAlgorithm());
        changed();
    }

    /** Drops the class, alias and attribute entries of one algorithm. */
    private void removeLegacy(String type, String algorithm) {
        String prefix = upper(type) + "." + upper(algorithm);
        String aliasPrefix = "ALG.ALIAS." + upper(type) + ".";
        List<Object> doomed = new ArrayList<Object>();
        for (Object k : super.keySet()) {
            if (!(k instanceof String)) {
                continue;
            }
            String key = upper((String) k);
            if (key.equals(prefix) || key.startsWith(prefix + " ")) {
                doomed.add(k);
            } else if (key.startsWith(aliasPrefix)) {
                Object target = super.get(k);
                if (target instanceof String && upper((String) target).equals(upper(algorithm))) {
                    doomed.add(k);
                }
            }
        }
        for (Object k : doomed) {
            super.remove(k);
        }
    }

    private void changed() {
        lookup = null;
        serviceSet = null;
    }

    /** The lookup table, rebuilt from the properties when they changed. */
    private Map<String, Service> table() {
        if (lookup != null) {
            return lookup;
        }
        Map<String, Service> byName = new LinkedHashMap<String, Service>();
        Map<String, Service> all = new HashMap<String, Service>();
        if (explicitServices != null) {
            for (Map.Entry<String, Service> e : explicitServices.entrySet()) {
                byName.put(e.getKey(), e.getValue());
            }
        }
        // class entries first, then attributes, then aliases
        List<String[]> attributes = new ArrayList<String[]>();
        List<String[]> aliases = new ArrayList<String[]>();
        for (Map.Entry<Object, Object> e : super.entrySet()) {
            if (!(e.getKey() instanceof String) || !(e.getValue() instanceof String)) {
                continue;
            }
            String key = (String) e.getKey();
            String value = (String) e.getValue();
            if (key.startsWith("Provider.")) {
                continue;
            }
            if (key.startsWith("Alg.Alias.")) {
                String rest = key.substring(10);
                int dot = rest.indexOf('.');
                if (dot > 0 && dot < rest.length() - 1) {
                    aliases.add(new String[] {rest.substring(0, dot), rest.substring(dot + 1), value});
                }
                continue;
            }
            int dot = key.indexOf('.');
            if (dot <= 0 || dot == key.length() - 1) {
                continue;
            }
            String type = key.substring(0, dot);
            String rest = key.substring(dot + 1);
            int space = rest.indexOf(' ');
            if (space >= 0) {
                attributes.add(new String[] {type, rest.substring(0, space), rest.substring(space + 1).trim(), value});
                continue;
            }
            String id = upper(type) + "." + upper(rest);
            if (!byName.containsKey(id)) {
                byName.put(id, new Service(this, type, rest, value.trim(), null, null));
            }
        }
        for (String[] a : attributes) {
            Service s = byName.get(upper(a[0]) + "." + upper(a[1]));
            if (s != null && (explicitServices == null || !explicitServices.containsValue(s))) {
                s.attributes.put(a[2], a[3]);
            }
        }
        all.putAll(byName);
        for (String[] a : aliases) {
            Service s = byName.get(upper(a[0]) + "." + upper(a[2]));
            if (s == null) {
                continue;
            }
            String id = upper(a[0]) + "." + upper(a[1]);
            if (!all.containsKey(id)) {
                all.put(id, s);
            }
            if (!s.aliases.contains(a[1]) && (explicitServices == null || !explicitServices.containsValue(s))) {
                s.aliases.add(a[1]);
            }
        }
        serviceSet = new LinkedHashSet<Service>(byName.values());
        lookup = all;
        return all;
    }

    static String upper(String s) {
        char[] chars = null;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c >= 'a' && c <= 'z') {
                if (chars == null) {
                    chars = s.toCharArray();
                }
                chars[i] = (char) (c - 32);
            }
        }
        return chars == null ? s : new String(chars);
    }

    /** One algorithm of one engine type, with its implementation class, aliases and attributes. */
    public static class Service {
        private final Provider provider;
        private final String type;
        private final String algorithm;
        private final String className;
        final List<String> aliases;
        final Map<String, String> attributes;

        public Service(Provider provider, String type, String algorithm, String className, List<String> aliases,
                Map<String, String> attributes) {
            if (provider == null || type == null || algorithm == null || className == null) {
                throw new NullPointerException();
            }
            this.provider = provider;
            this.type = type;
            this.algorithm = algorithm;
            this.className = className;
            this.aliases = aliases == null ? new ArrayList<String>() : new ArrayList<String>(aliases);
            this.attributes = new HashMap<String, String>();
            if (attributes != null) {
                this.attributes.putAll(attributes);
            }
        }

        public final String getType() {
            return type;
        }

        public final String getAlgorithm() {
            return algorithm;
        }

        public final Provider getProvider() {
            return provider;
        }

        public final String getClassName() {
            return className;
        }

        public final String getAttribute(String name) {
            if (name == null) {
                throw new NullPointerException();
            }
            for (Map.Entry<String, String> e : attributes.entrySet()) {
                if (e.getKey().equalsIgnoreCase(name)) {
                    return e.getValue();
                }
            }
            return null;
        }

        /**
         * A new instance of the implementation class, made through its public constructor
         * without arguments, or the one-argument constructor that takes constructorParameter.
         * A class that is missing or cannot be made gives NoSuchAlgorithmException.
         */
        public Object newInstance(Object constructorParameter) throws NoSuchAlgorithmException {
            Class<?> implClass;
            try {
                ClassLoader loader = provider.getClass().getClassLoader();
                implClass = Class.forName(className, true, loader);
            } catch (ClassNotFoundException e) {
                throw missing(e);
            } catch (LinkageError e) {
                throw missing(e);
            }
            try {
                if (constructorParameter == null) {
                    return implClass.newInstance();
                }
                Constructor<?>[] constructors = implClass.getConstructors();
                for (int i = 0; i < constructors.length; i++) {
                    Class<?>[] params = constructors[i].getParameterTypes();
                    if (params.length == 1 && params[0].isInstance(constructorParameter)) {
                        return constructors[i].newInstance(new Object[] {constructorParameter});
                    }
                }
                throw new InvalidParameterException("constructorParameter not used with " + type + " engines");
            } catch (InvalidParameterException e) {
                throw e;
            } catch (Exception e) {
                throw failure(e);
            } catch (LinkageError e) {
                throw failure(e);
            }
        }

        private NoSuchAlgorithmException missing(Throwable cause) {
            return new NoSuchAlgorithmException("class configured for " + type + " (provider: " + provider.getName()
                    + ") cannot be found.", cause);
        }

        private NoSuchAlgorithmException failure(Throwable cause) {
            return new NoSuchAlgorithmException("Error constructing implementation (algorithm: " + algorithm
                    + ", provider: " + provider.getName() + ", class: " + className + ")", cause);
        }

        /** Whether the service can use the given parameter (a key, for the key-using engines). */
        public boolean supportsParameter(Object parameter) {
            if (!type.equals("Signature") && !type.equals("Cipher") && !type.equals("Mac")
                    && !type.equals("KeyAgreement")) {
                throw new InvalidParameterException("cannot use supportsParameter() with " + type + " engines");
            }
            String classes = getAttribute("SupportedKeyClasses");
            String formats = getAttribute("SupportedKeyFormats");
            if (parameter == null || (classes == null && formats == null)) {
                return true;
            }
            if (!(parameter instanceof Key)) {
                throw new InvalidParameterException("Parameter must be instanceof Key for engine " + type);
            }
            Key key = (Key) parameter;
            if (formats != null && key.getFormat() != null) {
                String[] names = formats.split("\\|");
                for (int i = 0; i < names.length; i++) {
                    if (names[i].trim().equalsIgnoreCase(key.getFormat())) {
                        return true;
                    }
                }
            }
            if (classes != null) {
                String[] names = classes.split("\\|");
                for (int i = 0; i < names.length; i++) {
                    String wanted = names[i].trim();
                    for (Class<?> c = key.getClass(); c != null; c = c.getSuperclass()) {
                        if (c.getName().equals(wanted) || implementsNamed(c, wanted)) {
                            return true;
                        }
                    }
                }
            }
            return false;
        }

        private static boolean implementsNamed(Class<?> c, String name) {
            Class<?>[] interfaces = c.getInterfaces();
            for (int i = 0; i < interfaces.length; i++) {
                if (interfaces[i].getName().equals(name) || implementsNamed(interfaces[i], name)) {
                    return true;
                }
            }
            return false;
        }

        public String toString() {
            StringBuilder b = new StringBuilder();
            b.append(provider.getName()).append(": ").append(type).append('.').append(algorithm).append(" -> ")
                    .append(className).append('\n');
            if (!aliases.isEmpty()) {
                b.append("  aliases: ").append(aliases).append('\n');
            }
            if (!attributes.isEmpty()) {
                b.append("  attributes: ").append(attributes).append('\n');
            }
            return b.toString();
        }
    }
}
