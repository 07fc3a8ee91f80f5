// The airport data converter's rules: airport-list lines, sort order, record lines and the
// countries file, on small hand-made package data.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import * as convert from '../../tools/convert_airports.mjs';

// Decimal degrees of whole degrees plus minutes with the sign of the degrees.
const dm = (degrees, minutes) => degrees + Math.sign(degrees || 1) * minutes / 60;

test('airport-list line', () => {
    const cases = [
        // name, ident, latitude, longitude, feet, expected line
        [
            'worked example', 'KXYZ', dm(47, 26.995983), dm(-122, 18.615973), 433,
            'KXYZ,N47* 26.99\',W122* 18.61\',433'
        ],
        ['south by minutes only', 'AB12', -0.5, -0.25, 0, 'AB12,S0* 30.00\',W0* 15.00\',0'],
        ['exact zero is north and east', 'ZERO', 0, 0, -9, 'ZERO,N0* 0.00\',E0* 0.00\',-9'],
        [
            'minutes that round to 60 carry', 'CARR', 47.99999999, -47.99999999, 1,
            'CARR,N48* 0.00\',W48* 0.00\',1'
        ],
        [
            'minutes cut, not rounded', 'CUTS', dm(10, 0.004), dm(20, 59.999), 5,
            'CUTS,N10* 0.00\',E20* 59.99\',5'
        ],
        ['three characters padded', 'ABC', 1, 2, 3, 'ABC ,N1* 0.00\',E2* 0.00\',3'],
        ['five characters cut', 'ABCDE', 1, 2, 3, 'ABCD,N1* 0.00\',E2* 0.00\',3'],
    ];
    for (const [name, ident, lat, lon, feet, expected] of cases) {
        assert.equal(convert.airportListLine(ident, lat, lon, feet), expected, name);
    }
});

test('identifiers sort as the builder sorts them', () => {
    const sorted = (list) => [...list].sort(convert.compareIdent);
    assert.deepEqual(sorted(['ABC', 'abd', 'ABB']), ['ABB', 'ABC', 'abd']);
    assert.deepEqual(sorted(['ABCD', 'AB', 'ABC']), ['AB', 'ABC', 'ABCD']);
    // Folded, "_" (0x5F) comes before every letter; unfolded it would come after "T".
    assert.deepEqual(sorted(['ATAA', 'AT03', 'A_AA']), ['A_AA', 'AT03', 'ATAA']);
});

test('names become ASCII', () => {
    const cases = [
        ['Comodoro Arturo Merino Benítez', 'Comodoro Arturo Merino Benitez'],
        ['Łódź Władysław Reymont', 'Lodz Wladyslaw Reymont'],
        ['Ørland / Kærbøl Straße', 'Orland / Kaerbol Strasse'],
        ['Seattle–Tacoma', 'Seattle-Tacoma'],
        ['Ormo\u009e', 'Ormoz'],
        ['Tab\there', 'Tab here'],
        ['東京', '??'],
    ];
    for (const [input, expected] of cases)
        assert.equal(convert.asciiText(input), expected, input);
});

test('elevation in whole feet, unknown is 0', () => {
    const cases = [['364', 364], ['-11', -11], ['12.5', 13], ['-12.5', -13], ['', 0], ['n/a', 0]];
    for (const [input, expected] of cases)
        assert.equal(convert.elevationFeet(input), expected, input);
});

// A record line split at commas outside double quotes, "" inside quotes read as one quote.
function splitRecord(line) {
    const fields = [];
    let field = '';
    let inQuotes = false;
    for (let i = 0; i < line.length; ++i) {
        const c = line[i];
        if (inQuotes && c === '"' && line[i + 1] === '"') {
            field += '"';
            ++i;
        } else if (c === '"') {
            inQuotes = !inQuotes;
        } else if (c === ',' && !inQuotes) {
            fields.push(field);
            field = '';
        } else {
            field += c;
        }
    }
    fields.push(field);
    return fields;
}

const airport = (ident, extra = {}) => ({
    ident,
    name: `${ident} Airport`,
    latitude_deg: '50.5',
    longitude_deg: '-8.25',
    elevation_ft: '100',
    iso_country: 'DE',
    iso_region: 'DE-HE',
    ...extra,
});

test('airports are chosen by a four-character code and sorted', () => {
    const {chosen, problems} = convert.selectAirports([
        airport('EDDF'),
        airport('5A8'),
        airport('US-0001'),
        airport('eddm'),
        airport('EDDFX'),
        airport('K61B'),
        airport('EDDF', {name: 'Second'}),
        airport('EDDB'),
        airport('XBAD', {latitude_deg: '95'}),
        airport('XBAE', {longitude_deg: ''}),
        airport('XCOM', {iso_region: 'DE,HE'}),
    ]);
    assert.deepEqual(chosen.map((a) => a.ident), ['EDDB', 'EDDF', 'K61B']);
    assert.equal(chosen[1].name, 'EDDF Airport');
    assert.equal(problems.length, 4);
    assert.equal(
        convert.airportsListText(chosen.slice(0, 1)), 'EDDB,N50* 30.00\',W8* 15.00\',100\r\n');
});

test('record lines keep names with commas and quotes whole', () => {
    const chosen = [
        airport('ENBR', {name: 'Bergen Airport, Flesland'}),
        airport('LIBF', {name: 'Foggia "Gino Lisa" Airport', elevation_ft: ''}),
    ];
    const lines = convert.tdbbText(chosen).split('\r\n');
    assert.equal(lines.length, 3);
    assert.equal(lines[2], '');
    assert.equal(lines[0], 'ENBR,"Bergen Airport, Flesland",DE,DE-HE,50.5,-8.25,100');
    assert.deepEqual(
        splitRecord(lines[1]),
        ['LIBF', 'Foggia "Gino Lisa" Airport', 'DE', 'DE-HE', '50.5', '-8.25', '0']);
});

test('countries file: one row per region, a country without regions keeps a row', () => {
    const text = convert.countriesRegionsText(
        [
            {code: 'SH', name: 'Saint Helena, Ascension'}, {code: 'AD', name: 'Andorra'},
            {code: 'ZZ', name: 'Nowhere'}
        ],
        [
            {code: 'SH-SH', iso_country: 'SH', name: 'Saint Helena'},
            {code: 'AD-03', iso_country: 'AD', name: 'Encamp'},
            {code: 'SH-AC', iso_country: 'SH', name: 'Ascension'}
        ]);
    assert.equal(text, [
        'country_code,country_name,region_code,region_name',
        'AD,"Andorra",AD-03,"Encamp"',
        'SH,"Saint Helena, Ascension",SH-AC,"Ascension"',
        'SH,"Saint Helena, Ascension",SH-SH,"Saint Helena"',
        'ZZ,"Nowhere",,',
        '',
    ].join('\r\n'));
});
