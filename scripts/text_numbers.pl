#!/usr/bin/perl
# Finds the numbers of language texts named outside the language_texts.h
# headers, for check_text_numbers.sh. Reads the names of the .h and .cpp files
# (relative to the source root given as argument) on its input and prints each
# fault as "file:line: ...".
#
# A text's number is named only in a language_texts.h. Everywhere else a place
# that takes a text's number holds a text name of those headers (Txt::Name,
# ui::TextName) or a value computed at run time (a variable, a field, a
# parameter, an element of a list of texts), never a number written out nor a
# constant given a number (constexpr/const, #define, an enum's entry). The
# places that take a text's number are:
#   - the number given to a text lookup: ui::Text, the second argument of
#     ui::TextIn, the layouts' LangText, and every function or lambda of one
#     int parameter that hands it on to one of these;
#   - an entry of a list of texts: a brace list most of whose entries, and at
#     least two, are text names;
#   - a branch of a choice (?:) whose other branch is a text name;
#   - a field of texts given a value (.field = value, object.field = value):
#     a field that a lookup reads, or that is given a text name somewhere.
# A constant that nothing uses as a text is not a text's number, and is let be.
use strict;
use warnings;

my ($tree) = @ARGV;
my @files = grep { $_ ne '' } map { s/\s+$//r } <STDIN>;

# The source of each file with its comments, texts and characters blanked out
# (line breaks kept, so that positions still give the right line).
my %source;
for my $file (@files) {
    open(my $in, '<', "$tree/$file") or die "cannot read $tree/$file\n";
    local $/;
    my $text = <$in>;
    close($in);
    $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'}{
        my $m = $&;
        my $q = substr($m, 0, 1);
        $m =~ s/[^\n]/ /g;
        ($q eq '"' || $q eq "'") ? $q . substr($m, 2) . $q : $m
    }gse;
    $source{$file} = $text;
}

sub LineOf {
    my ($text, $position) = @_;
    return 1 + (substr($text, 0, $position) =~ tr/\n//);
}

my $parens = qr/(\((?:[^()]++|(?-1))*\))/;
my $braces = qr/(\{(?:[^{}]++|(?-1))*\})/;

# The arguments of a call, split at the commas outside brackets.
sub Arguments {
    my ($inside) = @_;
    my @parts;
    my ($depth, $part) = (0, '');
    for my $c (split //, $inside) {
        $depth++ if $c =~ /[(\[{]/;
        $depth-- if $c =~ /[)\]}]/;
        if ($c eq ',' && $depth == 0) {
            push @parts, $part;
            $part = '';
        } else {
            $part .= $c;
        }
    }
    push @parts, $part;
    s/^\s+|\s+$//g for @parts;
    return @parts;
}

# The text names: every name of a language_texts.h, as the code writes it
# (Txt::Name, module::Txt::Name, ui::TextName or TextName).
my %textName;
for my $file (grep { m{(^|/)language_texts\.h$} } @files) {
    while ($source{$file} =~ /inline\s+constexpr\s+int\s+(\w+)\s*=\s*\d+\s*;/g) {
        $textName{$1} = 1;
    }
}
my $textNameRe = qr/(?:\w+::)*Txt::\w+|(?:ui::)?Text[A-Z]\w*/;
sub IsTextName {
    my ($expression) = @_;
    return 0 unless $expression =~ /^($textNameRe)$/;
    my ($last) = $expression =~ /(\w+)$/;
    return exists $textName{$last};
}

# The numbers named outside those headers: constants, #defines and enum
# entries given a number written out. A name of a .cpp file is seen only in
# that file, one of a header everywhere.
my %constant;    # name -> {file -> "file:line"}
sub Constant {
    my ($name, $file, $text, $position) = @_;
    $constant{$name}{$file} //= "$file:" . LineOf($text, $position);
}
sub ConstantSeenIn {
    my ($name, $file) = @_;
    my $places = $constant{$name} or return undef;
    return $places->{$file} if exists $places->{$file};
    my ($header) = grep { /\.h$/ } sort keys %$places;
    return defined $header ? $places->{$header} : undef;
}
for my $file (grep { !m{(^|/)language_texts\.h$} } @files) {
    my $text = $source{$file};
    while ($text =~ /\b(?:constexpr|const)\s+(?:(?:unsigned|signed|short|long|int|char|auto|std::size_t|size_t|u?int\d+_t|std::u?int\d+_t)\s+)+(\w+)\s*(?:=\s*|\{\s*)[-+]?\d/g) {
        Constant($1, $file, $text, $-[1]);
    }
    while ($text =~ /^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+\(?[-+]?\d/mg) {
        Constant($1, $file, $text, $-[1]);
    }
    while ($text =~ /\benum\b[^{};()]*$braces/g) {
        my ($body, $start) = ($1, $-[1]);
        while ($body =~ /(?:^|[{,])\s*(\w+)\s*=\s*[-+]?\d/g) {
            Constant($1, $file, $text, $start + $-[1]);
        }
    }
}

my @found;
my %reported;    # one report a value on a line, however many places see it
sub Report {
    my ($file, $position, $value, $what) = @_;
    my $line = LineOf($source{$file}, $position);
    push @found, "$file:$line: $what" unless $reported{"$file:$line:$value"}++;
}

# The values an expression gives: the branches of a choice (not its
# condition), the operands of arithmetic, what a cast casts; not the
# arguments of a call nor the index of a subscript, which give other values.
sub Values {
    my ($expression) = @_;
    my $e = $expression;
    $e =~ s/^\s+|\s+$//g;
    1 while $e =~ s/^\((.*)\)$/$1/s && $e =~ s/^\s+|\s+$//g;
    $e =~ s/\b(?:static_cast|int)\s*(?:<[^<>]*>)?\s*$parens/$1/g;
    # A choice: its two branches, found at the outer level.
    my ($depth, $question) = (0, -1);
    for my $i (0 .. length($e) - 1) {
        my $c = substr($e, $i, 1);
        if ($c =~ /[(\[{]/) { $depth++ } elsif ($c =~ /[)\]}]/) { $depth-- }
        elsif ($depth == 0 && $c eq '?') { $question = $i; last }
    }
    if ($question >= 0) {
        my $rest = substr($e, $question + 1);
        my ($level, $nested) = (0, 0);
        for my $i (0 .. length($rest) - 1) {
            my $c = substr($rest, $i, 1);
            if ($c =~ /[(\[{]/) { $level++ } elsif ($c =~ /[)\]}]/) { $level-- }
            elsif ($level == 0 && $c eq '?') { $nested++ }
            elsif ($level == 0 && $c eq ':' && substr($rest, $i - 1, 3) !~ /::/ && substr($rest, $i, 2) ne '::') {
                if ($nested) { $nested--; next }
                return (Values(substr($rest, 0, $i)), Values(substr($rest, $i + 1)));
            }
        }
    }
    # Calls and subscripts give values of their own.
    1 while $e =~ s/([\w>\]])\s*(?:$parens|\[[^\[\]]*\])/$1/g;
    return ($e);
}

# What stands where a text's number goes: a text name, or values of
# variables; a number written out, or a constant named above, is a fault.
sub Judge {
    my ($file, $position, $expression, $place) = @_;
    for my $e (Values($expression)) {
        next if IsTextName($e);
        while ($e =~ /(?<![\w.:>])((?:[A-Za-z_]\w*::)*([A-Za-z_]\w*))\b(?!\s*(?:\(|\.|->|::))|(?<![\w.])(\d[\w']*)/g) {
            my ($token, $name, $number) = ($1, $2, $3);
            if (defined $number) {
                Report($file, $position, $number, "text number $number written out $place");
            } elsif (!IsTextName($token) && defined(my $at = ConstantSeenIn($name, $file))) {
                Report($file, $position, $token, "$token names a text's number outside a language_texts.h (at $at), $place");
            }
        }
    }
}

# The text lookups: ui::Text (one argument), ui::TextIn (the second), the
# layouts' LangText, and every function or lambda of one int parameter that
# hands it on to one of these.
my %lookupArgument = (Text => 0, LangText => 0, TextIn => 1);
my %localLookups;    # file -> {name -> argument}
sub LookupsOf {
    my ($file) = @_;
    return (%lookupArgument, %{$localLookups{$file} // {}});
}
for my $round (1 .. 3) {
    for my $file (@files) {
        my %lookups = LookupsOf($file);
        my $text = $source{$file};
        while ($text =~ /\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*(?:const\s+)?int\s+(\w+)\s*\)\s*(?:const\s*|mutable\s*)?(?:->\s*[\w:<>]+\s*)?$braces/g) {
            my ($name, $parameter, $body) = ($1, $2, $3);
            next if exists $lookups{$name};
            for my $callee (keys %lookups) {
                my $n = $lookups{$callee};
                if ($body =~ /\b\Q$callee\E\s*\((?:[^(),]*,){$n}\s*\Q$parameter\E\s*\)/) {
                    my $shared = $file =~ /\.h$/;
                    if ($shared) { $lookupArgument{$name} = 0 } else { $localLookups{$file}{$name} = 0 }
                    last;
                }
            }
        }
    }
}

my %slot;    # fields that hold a text's number
for my $file (@files) {
    next if $file =~ m{(^|/)language_texts\.h$};
    my $text = $source{$file};
    my %lookups = LookupsOf($file);
    # A file with a Text of its own (a table's cell) calls that one bare.
    my $ownText = $file ne 'ui/language.cpp' && $text =~ /\bText\s*\(\s*int\s+\w+\s*\)\s*(?:const\s*)?\{/;
    for my $callee (sort keys %lookups) {
        my $n = $lookups{$callee};
        while ($text =~ /(?<![\w.>])((?:\w+::)*)\Q$callee\E\s*$parens/g) {
            my ($qualifier, $call, $at) = ($1, $2, $-[0]);
            next if $qualifier ne '' && $qualifier !~ /^(?:ui::|app::)$/;
            next if $callee eq 'Text' && $qualifier eq '' && ($ownText || $file !~ m{^ui/});
            my @arguments = Arguments(substr($call, 1, -1));
            next unless @arguments == $n + 1;
            my $argument = $arguments[$n];
            next if $argument =~ /^(?:const\s+)?int\s+\w+$/;    # the declaration itself
            $slot{$1} = 1 if $argument =~ /^[\w:]+(?:\.|->)(\w+)$/;
            Judge($file, $at, $argument, "in a text lookup");
        }
    }
}
for my $file (@files) {
    next if $file =~ m{(^|/)language_texts\.h$};
    my $text = $source{$file};
    # A field given a text name is a field of texts.
    while ($text =~ /(?:\.|->)\s*(\w+)\s*=\s*($textNameRe)\s*[,;})]/g) {
        $slot{$1} = 1 if IsTextName($2);
    }
}
for my $file (@files) {
    next if $file =~ m{(^|/)language_texts\.h$};
    my $text = $source{$file};
    # Fields of texts given something else.
    while ($text =~ /(?:\.|->)\s*(\w+)\s*=(?!=)\s*([^,;{}()]+?)\s*(?=[,;})])/g) {
        my ($field, $value, $at) = ($1, $2, $-[0]);
        Judge($file, $at, $value, "given to the text field $field") if $slot{$field};
    }
    # Lists of texts: a brace list of two text names or more.
    while ($text =~ /\{([^{}]*)\}/g) {
        my ($inside, $at) = ($1, $-[0]);
        my @elements = Arguments($inside);
        my $texts = grep { IsTextName($_) } @elements;
        next if $texts < 2 || $texts <= @elements - $texts;
        Judge($file, $at, $_, "in a list of texts") for grep { !IsTextName($_) } @elements;
    }
    # The other branch of a choice between texts.
    while ($text =~ /\?\s*([\w:]+)\s*:\s*([\w:]+)\b(?!\s*[(:])/g) {
        my ($yes, $no, $at) = ($1, $2, $-[0]);
        next unless IsTextName($yes) || IsTextName($no);
        Judge($file, $at, IsTextName($yes) ? $no : $yes, "in a choice between texts");
    }
}

print "$_\n" for @found;
