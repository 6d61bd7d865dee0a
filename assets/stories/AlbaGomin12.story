page backdrop=story/backdrops/street term=Story_AlbaGomin12_1
  figure worker12 smile x=-110 y=-175 scale=0.9
  prop story/props/pigeon x=40 y=-180 scale=0.75 flip
  prop story/props/pigeon x=110 y=-165 scale=0.7 flip
  prop story/props/pigeon x=175 y=-182 scale=0.75 flip

page backdrop=story/backdrops/classroom speaker=Alba11 term=Story_AlbaGomin12_2
  figure worker12 cry x=60 y=-240 scale=1.3 flip
  prop story/props/parcel x=-140 y=-178

page backdrop=story/backdrops/schoolyard speaker=Name_Drovik term=Story_AlbaGomin12_3
  figure drovik_standing determined x=-90 y=-175 scale=0.85
  figure worker12 love x=140 y=-175 scale=0.85 flip
