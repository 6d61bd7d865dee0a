page backdrop=story/backdrops/night_street term=Story_AlbaGomin7_1
  figure worker7 sleepy x=135 y=-175 scale=0.85 flip
  figure granny smile x=-10 y=-175 scale=0.68
  figure passerby worried x=-100 y=-180 scale=0.66 flip
  figure kid sad x=-180 y=-182 scale=0.55 flip

page backdrop=story/backdrops/gloom speaker=Alba06 term=Story_AlbaGomin7_2
  figure worker7 dizzy x=100 y=-240 scale=1.3 flip
  figure drovik1 worried x=-145 y=-175 scale=0.8

page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_AlbaGomin7_3
  figure drovik_standing determined x=-135 y=-175 scale=0.9
  prop story/props/crate x=0 y=-180 scale=0.75
  prop story/props/sandwich x=0 y=-122 scale=0.8
  figure worker7 cry x=135 y=-175 scale=0.9 flip
