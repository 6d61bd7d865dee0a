page backdrop=story/backdrops/street speaker=Alba16 term=Story_AlbaGomin17_1
  prop story/props/rabbit x=-170 y=-165 scale=0.8
  prop story/props/rabbit x=-110 y=-185 scale=0.9
  prop story/props/rabbit x=110 y=-160 scale=0.7
  prop story/props/rabbit x=175 y=-180 scale=0.9
  figure worker17 worried x=0 y=-175 scale=0.9
  prop story/props/rabbit x=75 y=-192 scale=0.7

page backdrop=story/backdrops/gloom speaker=Alba16 term=Story_AlbaGomin17_2
  figure worker17 cry x=-40 y=-240 scale=1.3
  prop story/props/rabbit x=140 y=-178 scale=1.1

page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_AlbaGomin17_3
  figure drovik1 smug x=-110 y=-175 scale=0.9
  figure worker17 shocked x=135 y=-175 scale=0.9 flip
  prop story/props/rabbit x=15 y=-185 scale=0.7
